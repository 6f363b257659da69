#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace corvane {

// True when the filter text, without spaces at either end, is "*.*" or empty: nothing is
// filtered out.
bool FilterIsAll(const QString &text);

// Splits a filter text at every ";" if it holds one, else at every ","; pieces are kept as
// typed, empty ones included (they match nothing).
QStringList SplitFilterPatterns(const QString &text);

// Tries the patterns in order and stops at the first match; false for an empty list. Each
// pattern is a DOS wildcard: "*" any run of characters, "?" exactly one character, anything else
// itself without regard to case. Spaces at the start of a pattern are ignored, and "*.*"
// matches every name, also one without a ".".
bool MatchesAnyPattern(const QString &name, const QStringList &patterns);

// A filter text compiled once for a whole listing.
class FilterPatternList
{
public:
    explicit FilterPatternList(const QString &filterText);

    bool matches(const QString &name) const;

private:
    bool m_all = false;
    std::vector<std::u32string> m_patterns; // case-folded, leading spaces removed
};

} // namespace corvane
