#pragma once

#include "common/Result.h"
#include "engine/MethodContext.h"

#include <QRegularExpression>
#include <QString>

#include <vector>

namespace corvane {

// A replacement text for a regular expression: literal text with $0 to $9 (a numbered group),
// ${name} (a named group) and $$ (a dollar). Any other "$" is kept as it stands.
class RegexReplacement
{
public:
    // Fails when the text names a group the pattern does not have.
    static Result<RegexReplacement> parse(const QString &text, const QRegularExpression &pattern);

    // The replacement for one match; a group that took no part in the match is empty.
    QString expand(const QRegularExpressionMatch &match) const;

private:
    struct Piece
    {
        QString literal; // text, or empty when the piece is a group
        int group = -1;  // the group's number, or -1
    };
    std::vector<Piece> m_pieces;
};

// The pattern as the Replace/Remove tab uses it: case-insensitive unless asked, Unicode-aware.
// Fails with the pattern's error and the offset where it stands.
Result<QRegularExpression> compileFindPattern(const QString &pattern, bool caseSensitive);

// Replace/Remove with a regular expression: in the base name of every checked row, the matches
// from the firstOccurrence-th on (non-overlapping, left to right) are replaced, at most
// occurrenceCount of them, or all when it is -1.
Status GenerateRegexReplaceNames(MethodContext &context, const QRegularExpression &pattern,
                                 const RegexReplacement &replacement, qint16 firstOccurrence,
                                 qint16 occurrenceCount);

} // namespace corvane
