#include "settings/GridStyles.h"

namespace corvane {

QString StyleNameOf(const QString &codeText)
{
    bool ok = false;
    const int code = codeText.trimmed().toInt(&ok);
    if (!ok)
        return {};
    for (const GridStyle &style : kGridStyles) {
        if (style.code == code)
            return style.name;
    }
    return {};
}

quint8 offeredStyleCode(quint8 code)
{
    for (const GridStyle &style : kGridStyles) {
        if (style.code == code)
            return code;
    }
    return kDefaultGridStyle;
}

GridLineLook gridLineLookOf(quint8 style, quint8 showHide)
{
    using Relief = GridLineLook::Relief;
    if (showHide == 0 || style == kNoGridLines)
        return {};
    switch (offeredStyleCode(style)) {
    case 2:
        return {Relief::Inset, true, true, false};
    case 3:
        return {Relief::Raised, true, true, false};
    case 4:
        return {Relief::Flat, true, false, false};
    case 5:
        return {Relief::Inset, true, false, false};
    case 6:
        return {Relief::Raised, true, false, false};
    case 8:
        return {Relief::Flat, false, true, false};
    case 9:
        return {Relief::Inset, false, true, false};
    case 10:
        return {Relief::Raised, false, true, false};
    case 12:
        return {Relief::Dotted, true, true, false};
    case 13:
        return {Relief::Flat, true, true, true};
    default:
        return {Relief::Flat, true, true, false};
    }
}

} // namespace corvane
