#include "discovery/FilterPatterns.h"

#include "common/SpaceTrim.h"

#include <QStringView>
#include <QVarLengthArray>

#include <string>

namespace corvane {

namespace {

constexpr char32_t kAnyRun = U'*';
constexpr char32_t kAnyOne = U'?';

template <typename Out> void appendFolded(QStringView text, Out &out)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        out.push_back(QChar::toCaseFolded(c));
    }
}

std::u32string compile(QStringView pattern)
{
    qsizetype start = 0;
    while (start < pattern.size() && pattern[start] == QLatin1Char(' '))
        ++start;
    std::u32string folded;
    appendFolded(pattern.sliced(start), folded);
    return folded;
}

bool isMatchAll(const std::u32string &pattern)
{
    return pattern == U"*.*";
}

// Greedy match that returns to the last "*" on a mismatch: linear in practice, never
// exponential, whatever the pattern.
bool wildcardMatch(const char32_t *name, size_t nameLength, const std::u32string &pattern)
{
    size_t n = 0;
    size_t p = 0;
    size_t starP = std::u32string::npos;
    size_t starN = 0;
    while (n < nameLength) {
        if (p < pattern.size() && (pattern[p] == kAnyOne || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == kAnyRun) {
            starP = p++;
            starN = n;
        } else if (starP != std::u32string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == kAnyRun)
        ++p;
    return p == pattern.size();
}

bool matchesCompiled(const QString &name, const std::vector<std::u32string> &patterns)
{
    if (patterns.empty())
        return false;
    QVarLengthArray<char32_t, 256> folded;
    appendFolded(name, folded);
    for (const std::u32string &pattern : patterns) {
        if (isMatchAll(pattern) || wildcardMatch(folded.data(), size_t(folded.size()), pattern))
            return true;
    }
    return false;
}

} // namespace

bool FilterIsAll(const QString &text)
{
    const QStringView core = withoutOuterSpaces(text);
    return core.isEmpty() || core == QLatin1String("*.*");
}

QStringList SplitFilterPatterns(const QString &text)
{
    if (text.contains(QLatin1Char(';')))
        return text.split(QLatin1Char(';'));
    if (text.contains(QLatin1Char(',')))
        return text.split(QLatin1Char(','));
    return {text};
}

bool MatchesAnyPattern(const QString &name, const QStringList &patterns)
{
    std::vector<std::u32string> compiled;
    compiled.reserve(size_t(patterns.size()));
    for (const QString &pattern : patterns)
        compiled.push_back(compile(pattern));
    return matchesCompiled(name, compiled);
}

FilterPatternList::FilterPatternList(const QString &filterText) : m_all(FilterIsAll(filterText))
{
    if (m_all)
        return;
    const QStringList pieces = SplitFilterPatterns(filterText);
    for (const QString &piece : pieces)
        m_patterns.push_back(compile(piece));
}

bool FilterPatternList::matches(const QString &name) const
{
    return m_all || matchesCompiled(name, m_patterns);
}

} // namespace corvane
