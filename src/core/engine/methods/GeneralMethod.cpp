#include "engine/methods/GeneralMethod.h"

#include "discovery/FileGrid.h"
#include "engine/MethodParameters.h"
#include "engine/methods/NameText.h"

namespace corvane {

namespace {

// Only these characters start a new word: an underscore, hyphen, dot, digit or bracket
// does not, so "holiday-photo" becomes "Holiday-photo".
bool isWordSeparator(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\v' || c == U'\f' || c == U'\r' ||
           c == U'\0';
}

QString properCase(const QString &text)
{
    const QString lower = text.toLower();
    QString result;
    result.reserve(lower.size());
    bool wordStart = true;
    for (const char32_t c : lower.toUcs4()) {
        // Title case rather than upper case: a letter such as "ǆ" starts a word as "ǅ".
        const char32_t out = wordStart ? QChar::toTitleCase(c) : c;
        result += QStringView(QChar::fromUcs4(out));
        wordStart = isWordSeparator(c);
    }
    return result;
}

} // namespace

bool GenerateGeneralNames(MethodContext &context)
{
    context.beginRun();
    const GeneralParameters &general = context.parameters.general;
    const FileGrid &grid = context.grid;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (!grid.isChecked(r))
            continue;
        const GridRow &row = grid.row(r);
        QString ext = general.chkAddChangeExtension ? general.txtAddChangeExtension : row.extension;
        QString base = baseName(row);
        // Reversing comes first, so the case conversion sees the reversed name.
        if (general.chkReverseFileName)
            base = reversedCharacters(base);
        base = ConvertCase(base, general.cmbNewFileNameFormat);
        ext = ConvertCase(ext, general.cmbExtensionFormat);
        context.addRecord(r, general.chkRemoveExtension ? base : withExtension(base, ext));
    }
    return true;
}

QString ConvertCase(const QString &text, const QString &mode)
{
    // Locale-independent Unicode mappings, so a name converts the same way on every desktop.
    if (mode == QLatin1String("Upper Case"))
        return text.toUpper();
    if (mode == QLatin1String("Lower Case"))
        return text.toLower();
    if (mode == QLatin1String("Proper Case"))
        return properCase(text);
    return text;
}

} // namespace corvane
