#pragma once

#include "common/Colors.h"

#include <optional>

namespace corvane {

// The red, green and blue parts of an explicit colour value (0x00BBGGRR).
struct Rgb
{
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;

    bool operator==(const Rgb &) const = default;
};

Rgb rgbOf(ColorValue value);
ColorValue colorValueOf(const Rgb &rgb);

// The desktop colour a system colour stands for: the window shows it from the matching
// role of its palette.
enum class SystemColorRole {
    Window,
    WindowText,
    Base,
    Text,
    Highlight,
    HighlightedText,
    Button,
    ButtonText,
    Light,
    Midlight,
    Mid,
    Dark,
    Shadow,
    ToolTipBase,
    ToolTipText,
};

// nullopt for an explicit colour. A system colour without a close desktop match takes the
// window colour.
std::optional<SystemColorRole> systemColorRoleOf(ColorValue value);

} // namespace corvane
