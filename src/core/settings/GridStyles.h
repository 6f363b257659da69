#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>

namespace corvane {

// A grid-line style as the preferences offer it: the code stored under "Style" and its name.
struct GridStyle
{
    quint8 code;
    QLatin1StringView name;
};

// The offered styles in the order of the line style list. Codes 7 and 11 are not offered.
inline constexpr std::array<GridStyle, 11> kGridStyles = {{
    {1, QLatin1StringView(QT_TRANSLATE_NOOP("corvane", "Flat"))},
    {2, QLatin1StringView(QT_TRANSLATE_NOOP("corvane", "Inset"))},
    {3, QLatin1StringView(QT_TRANSLATE_NOOP("corvane", "Raised"))},
    {4, QLatin1StringView(QT_TRANSLATE_NOOP("corvane", "Flat Horizontal"))},
    {5, QLatin1StringView(QT_TRANSLATE_NOOP("corvane", "Inset Horizontal"))},
    {6, QLatin1StringView(QT_TRANSLATE_NOOP("corvane", "Raised Horizontal"))},
    {8, QLatin1StringView(QT_TRANSLATE_NOOP("corvane", "Flat Vertical"))},
    {9, QLatin1StringView(QT_TRANSLATE_NOOP("corvane", "Inset Vertical"))},
    {10, QLatin1StringView(QT_TRANSLATE_NOOP("corvane", "Raised Vertical"))},
    {12, QLatin1StringView("Explorer")},
    {13, QLatin1StringView("Excel")},
}};

inline constexpr quint8 kDefaultGridStyle = 1;
inline constexpr quint8 kNoGridLines = 0;

// The name of the offered style whose code the text holds (surrounding spaces allowed), or
// "" when the text is no offered code.
QString StyleNameOf(const QString &codeText);

// The code as the preferences show and store it: an offered code stays, anything else
// (7, 11, a hand-edited value) becomes the default, which is also how the grid draws it.
quint8 offeredStyleCode(quint8 code);

// How the grid draws its lines for a style code.
struct GridLineLook
{
    enum class Relief { None, Flat, Inset, Raised, Dotted };
    Relief relief = Relief::None;
    bool horizontal = false;
    bool vertical = false;
    // A frame around the current cell, as spreadsheets mark it.
    bool frameCurrentCell = false;

    bool operator==(const GridLineLook &) const = default;
};

// The lines of the stored style; with the grid lines switched off there are none.
GridLineLook gridLineLookOf(quint8 style, quint8 showHide);

} // namespace corvane
