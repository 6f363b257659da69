#include "engine/methods/Id3MaskNames.h"

#include "common/SpaceTrim.h"
#include "discovery/FileGrid.h"
#include "engine/MissingData.h"

#include <algorithm>
#include <array>

namespace corvane {

namespace {

// Only spaces are trimmed: ID3v1 pads its fields with them, and a NUL padding is removed
// only after all tokens are replaced, so "Ab  " followed by NULs keeps its spaces.
QString trimBlanks(const QString &text)
{
    return withoutOuterSpaces(text).toString();
}

// A track number for a name: at least two digits, so the names sort in track order; empty
// when the tag holds none. ID3v2 may hold "3/12" (of twelve) or a text that is no number.
QString trackText(int number)
{
    return number > 0 ? QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) : QString();
}

QString trackText(const QString &frame)
{
    const QString number = trimBlanks(frame.section(QLatin1Char('/'), 0, 0));
    bool digits = !number.isEmpty();
    for (const QChar c : number)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digits)
        return {};
    return number.size() < 2 ? QLatin1Char('0') + number : number;
}

struct Token
{
    QLatin1String text;
    QString (*value)(const cMP3ID3v1 &, const cMP3ID3v2 &);
};

using V1 = const cMP3ID3v1 &;
using V2 = const cMP3ID3v2 &;

// The ID3v2 value where the file has one, else the ID3v1 value: one mask for a folder of mixed
// tags.
QString either(const QString &v2, const QString &v1)
{
    return v2.isEmpty() ? v1 : v2;
}

QString genreText(quint8 genre)
{
    return QString::number(genre);
}

constexpr quint8 kNoGenre = 255;

// Replaced in this order, so a tag value holding a later token's text is replaced again.
constexpr std::array<Token, 21> kTokens = {{
    {QLatin1String("<ID3V1!Artist>"), [](V1 t, V2) { return trimBlanks(t.Artist()); }},
    {QLatin1String("<ID3V1!Album>"), [](V1 t, V2) { return trimBlanks(t.Album()); }},
    {QLatin1String("<ID3V1!Title>"), [](V1 t, V2) { return trimBlanks(t.Title()); }},
    {QLatin1String("<ID3V1!Year>"), [](V1 t, V2) { return trimBlanks(t.Year()); }},
    {QLatin1String("<ID3V1!Genre>"), [](V1 t, V2) { return genreText(t.Genre()); }},
    {QLatin1String("<ID3V1!Comment>"), [](V1 t, V2) { return trimBlanks(t.Comment()); }},
    {QLatin1String("<ID3V2!Artist>"), [](V1, V2 t) { return trimBlanks(t.Artist()); }},
    {QLatin1String("<ID3V2!Album>"), [](V1, V2 t) { return trimBlanks(t.Album()); }},
    {QLatin1String("<ID3V2!Title>"), [](V1, V2 t) { return trimBlanks(t.Title()); }},
    {QLatin1String("<ID3V2!Year>"), [](V1, V2 t) { return trimBlanks(t.Year()); }},
    {QLatin1String("<ID3V2!Genre>"), [](V1, V2 t) { return genreText(t.Genre()); }},
    {QLatin1String("<ID3V2!Comment>"), [](V1, V2 t) { return t.Comment(); }},
    {QLatin1String("<ID3V1!Track>"), [](V1 t, V2) { return trackText(t.Track()); }},
    {QLatin1String("<ID3V2!Track>"), [](V1, V2 t) { return trackText(t.Track()); }},
    {QLatin1String("<ID3!Artist>"),
     [](V1 a, V2 b) { return either(trimBlanks(b.Artist()), trimBlanks(a.Artist())); }},
    {QLatin1String("<ID3!Album>"),
     [](V1 a, V2 b) { return either(trimBlanks(b.Album()), trimBlanks(a.Album())); }},
    {QLatin1String("<ID3!Title>"),
     [](V1 a, V2 b) { return either(trimBlanks(b.Title()), trimBlanks(a.Title())); }},
    {QLatin1String("<ID3!Year>"),
     [](V1 a, V2 b) { return either(trimBlanks(b.Year()), trimBlanks(a.Year())); }},
    {QLatin1String("<ID3!Genre>"),
     [](V1 a, V2 b) {
         return b.Genre() != kNoGenre || !a.HasID3v1Tag() ? genreText(b.Genre())
                                                          : genreText(a.Genre());
     }},
    {QLatin1String("<ID3!Comment>"),
     [](V1 a, V2 b) { return either(b.Comment(), trimBlanks(a.Comment())); }},
    {QLatin1String("<ID3!Track>"),
     [](V1 a, V2 b) { return either(trackText(b.Track()), trackText(a.Track())); }},
}};

// anyValue: whether a token of the mask gave a value at all.
QString applyMask(const QString &mask, const cMP3ID3v1 &v1, const cMP3ID3v2 &v2, bool &anyValue)
{
    QString name = mask;
    bool anyToken = false;
    anyValue = false;
    for (const Token &token : kTokens) {
        if (name.contains(token.text)) {
            QString value = token.value(v1, v2);
            value.remove(QChar(0));
            anyToken = true;
            anyValue = anyValue || !value.isEmpty();
            name.replace(token.text, value);
        }
    }
    // A mask of plain text has nothing to lack.
    anyValue = anyValue || !anyToken;
    name.remove(QChar(0));
    return name;
}

bool isSeparator(QChar c)
{
    return c.isSpace() || c.isPunct() || c.isSymbol();
}

// " - .mp3": nothing but separators before the extension.
bool onlySeparatorsIn(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QStringView base = dot < 0 ? name : name.first(dot);
    return std::all_of(base.begin(), base.end(), isSeparator);
}

std::vector<int> checkedTagRows(const FileGrid &grid)
{
    std::vector<int> rows;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (grid.isChecked(r) && Id3MaskNames::readsTags(grid.row(r).extension))
            rows.push_back(r);
    }
    return rows;
}

} // namespace

Id3MaskNames::Id3MaskNames(const FileGrid &grid, const QString &mask) : m_grid(grid), m_mask(mask)
{
    if (withoutOuterSpaces(mask).isEmpty())
        return;
    m_rows = checkedTagRows(grid);
    m_names.reserve(m_rows.size());
    m_missing.reserve(m_rows.size());
}

bool Id3MaskNames::readsTags(const QString &extension)
{
    return extension.toUpper() == QLatin1String("MP3");
}

void Id3MaskNames::read(QDeadlineTimer deadline)
{
    while (m_next < m_rows.size()) {
        const QString path = m_grid.rowPath(m_rows[m_next]);
        m_v1.setMP3File(path);
        m_v2.setMP3File(path);
        bool anyValue = false;
        m_names.push_back(applyMask(m_mask, m_v1, m_v2, anyValue));
        m_missing.push_back(!anyValue                          ? noTagValues()
                            : onlySeparatorsIn(m_names.back()) ? onlySeparators()
                                                               : QString());
        ++m_next;
        if (deadline.hasExpired())
            break;
    }
}

bool Id3MaskNames::covers(const FileGrid &grid, const QString &mask) const
{
    return &grid == &m_grid && mask == m_mask && done() && checkedTagRows(grid) == m_rows;
}

} // namespace corvane
