#include "engine/methods/Id3MaskMethod.h"

#include "common/SpaceTrim.h"
#include "discovery/FileGrid.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include <array>

namespace corvane {

namespace {

// Only spaces are trimmed: ID3v1 pads its fields with them, and a NUL padding is removed
// only after all tokens are replaced, so "Ab  " followed by NULs keeps its spaces.
QString trimBlanks(const QString &text)
{
    return withoutOuterSpaces(text).toString();
}

struct Token
{
    QLatin1String text;
    QString (*value)(const cMP3ID3v1 &, const cMP3ID3v2 &);
};

using V1 = const cMP3ID3v1 &;
using V2 = const cMP3ID3v2 &;

// Replaced in this order, so a tag value holding a later token's text is replaced again.
constexpr std::array<Token, 12> kTokens = {{
    {QLatin1String("<ID3V1!Artist>"), [](V1 t, V2) { return trimBlanks(t.Artist()); }},
    {QLatin1String("<ID3V1!Album>"), [](V1 t, V2) { return trimBlanks(t.Album()); }},
    {QLatin1String("<ID3V1!Title>"), [](V1 t, V2) { return trimBlanks(t.Title()); }},
    {QLatin1String("<ID3V1!Year>"), [](V1 t, V2) { return trimBlanks(t.Year()); }},
    {QLatin1String("<ID3V1!Genre>"), [](V1 t, V2) { return QString::number(t.Genre()); }},
    {QLatin1String("<ID3V1!Comment>"), [](V1 t, V2) { return trimBlanks(t.Comment()); }},
    {QLatin1String("<ID3V2!Artist>"), [](V1, V2 t) { return trimBlanks(t.Artist()); }},
    {QLatin1String("<ID3V2!Album>"), [](V1, V2 t) { return trimBlanks(t.Album()); }},
    {QLatin1String("<ID3V2!Title>"), [](V1, V2 t) { return trimBlanks(t.Title()); }},
    {QLatin1String("<ID3V2!Year>"), [](V1, V2 t) { return trimBlanks(t.Year()); }},
    {QLatin1String("<ID3V2!Genre>"), [](V1, V2 t) { return QString::number(t.Genre()); }},
    {QLatin1String("<ID3V2!Comment>"), [](V1, V2 t) { return t.Comment(); }},
}};

QString applyMask(const QString &mask, const cMP3ID3v1 &v1, const cMP3ID3v2 &v2)
{
    QString name = mask;
    for (const Token &token : kTokens) {
        if (name.contains(token.text))
            name.replace(token.text, token.value(v1, v2));
    }
    name.remove(QChar(0));
    return name;
}

} // namespace

bool GenerateId3MaskNames(MethodContext &context, const QString &mask)
{
    context.methodErrorText.clear();
    if (trimBlanks(mask).isEmpty()) {
        context.methodErrorText = QStringLiteral("ID3 Mask String must be entered.");
        return false;
    }

    // Fresh objects for every run: the window's own tag objects show the current row.
    cMP3ID3v1 v1;
    cMP3ID3v2 v2;
    context.beginRun();
    const FileGrid &grid = context.grid;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (!grid.isChecked(r))
            continue;
        const GridRow &row = grid.row(r);
        if (row.extension.toUpper() != QLatin1String("MP3")) {
            context.addRecord(r, row.fileName);
            continue;
        }
        const QString path = grid.rowPath(r);
        v1.setMP3File(path);
        v2.setMP3File(path);
        context.addRecord(r, applyMask(mask, v1, v2));
    }
    return true;
}

} // namespace corvane
