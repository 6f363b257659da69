#include "ColorMapping.h"

namespace corvane {

namespace {

QPalette::ColorRole roleOf(quint8 index)
{
    switch (index) {
    case 5:
        return QPalette::Base;
    case 8:
        return QPalette::Text;
    case 13:
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 15:
        return QPalette::Button;
    case 18:
        return QPalette::ButtonText;
    case 6:
        return QPalette::Dark;
    case 16:
        return QPalette::Mid;
    case 20:
        return QPalette::Light;
    case 24:
        return QPalette::ToolTipBase;
    case 23:
        return QPalette::ToolTipText;
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor toQColor(ColorValue value, const QPalette &palette)
{
    const auto bits = static_cast<quint32>(value);
    if (isSystemColor(value))
        return palette.color(roleOf(static_cast<quint8>(bits & 0xFFu)));
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

ColorValue fromQColor(const QColor &color)
{
    const quint32 bgr = static_cast<quint32>(color.red()) |
                        (static_cast<quint32>(color.green()) << 8) |
                        (static_cast<quint32>(color.blue()) << 16);
    return static_cast<ColorValue>(bgr);
}

} // namespace corvane
