#include "ColorMapping.h"

#include "settings/ColorValues.h"

namespace corvane {

namespace {

QPalette::ColorRole paletteRoleOf(SystemColorRole role)
{
    switch (role) {
    case SystemColorRole::Window:
        return QPalette::Window;
    case SystemColorRole::WindowText:
        return QPalette::WindowText;
    case SystemColorRole::Base:
        return QPalette::Base;
    case SystemColorRole::Text:
        return QPalette::Text;
    case SystemColorRole::Highlight:
        return QPalette::Highlight;
    case SystemColorRole::HighlightedText:
        return QPalette::HighlightedText;
    case SystemColorRole::Button:
        return QPalette::Button;
    case SystemColorRole::ButtonText:
        return QPalette::ButtonText;
    case SystemColorRole::Light:
        return QPalette::Light;
    case SystemColorRole::Midlight:
        return QPalette::Midlight;
    case SystemColorRole::Mid:
        return QPalette::Mid;
    case SystemColorRole::Dark:
        return QPalette::Dark;
    case SystemColorRole::Shadow:
        return QPalette::Shadow;
    case SystemColorRole::ToolTipBase:
        return QPalette::ToolTipBase;
    case SystemColorRole::ToolTipText:
        return QPalette::ToolTipText;
    }
    return QPalette::Window;
}

} // namespace

QColor toQColor(ColorValue value, const QPalette &palette)
{
    if (const auto role = systemColorRoleOf(value))
        return palette.color(paletteRoleOf(*role));
    const Rgb rgb = rgbOf(value);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

ColorValue fromQColor(const QColor &color)
{
    return colorValueOf({static_cast<quint8>(color.red()), static_cast<quint8>(color.green()),
                         static_cast<quint8>(color.blue())});
}

} // namespace corvane
