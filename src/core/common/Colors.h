#pragma once

#include <QtGlobal>

namespace corvane {

// Colours are 32-bit values: 0x00BBGGRR, or a system colour when the top bit is set
// (the low byte then names the role). The window turns them into real colours.
using ColorValue = qint32;

inline constexpr ColorValue kColorRed = 255;
// A previewed new name that would fail: dark orange.
inline constexpr ColorValue kColorWarning = 0x0060D0;
// A previewed new name that works but deserves a look (it hides the item, it took the
// modification time): dark teal, so that it is not read as one that fails.
inline constexpr ColorValue kColorNotice = 0x8C6E00;
inline constexpr ColorValue kColorGreyed = 0xE0E0E0;
// Previewed names that the parameters no longer ask for: mid grey.
inline constexpr ColorValue kColorStale = 0x808080;
inline constexpr ColorValue kColorWhite = 0xFFFFFF;

inline constexpr ColorValue systemColor(quint8 index)
{
    return static_cast<ColorValue>(0x80000000u | index);
}
inline constexpr bool isSystemColor(ColorValue value)
{
    return (static_cast<quint32>(value) & 0x80000000u) != 0;
}

inline constexpr ColorValue kSystemWindowText = systemColor(8);
inline constexpr ColorValue kSystemHighlightText = systemColor(14);
inline constexpr ColorValue kSystemWindow = systemColor(5);
inline constexpr ColorValue kSystemHighlight = systemColor(13);
inline constexpr ColorValue kSystemButtonFace = systemColor(15);

} // namespace corvane
