#include "engine/MethodTab.h"

namespace corvane {

QString tabKey(MethodTab tab)
{
    switch (tab) {
    case MethodTab::AlphaNumeric:
        return QStringLiteral("AlphaNumeric");
    case MethodTab::InsertDelete:
        return QStringLiteral("InsertDelete");
    case MethodTab::ReplaceRemove:
        return QStringLiteral("ReplaceRemove");
    case MethodTab::PrefixSuffix:
        return QStringLiteral("PrefixSuffix");
    case MethodTab::Date:
        return QStringLiteral("Date");
    case MethodTab::General:
        return QStringLiteral("General");
    case MethodTab::ID3Tag:
        return QStringLiteral("ID3 Tag");
    }
    return {};
}

QString tabCaption(MethodTab tab)
{
    switch (tab) {
    case MethodTab::InsertDelete:
        return QStringLiteral("Insert/Delete");
    case MethodTab::ReplaceRemove:
        return QStringLiteral("Replace/Remove");
    case MethodTab::PrefixSuffix:
        return QStringLiteral("Prefix/Suffix");
    default:
        return tabKey(tab);
    }
}

std::optional<MethodTab> tabFromKey(const QString &key)
{
    for (int i = 0; i < kMethodTabCount; ++i) {
        const auto tab = static_cast<MethodTab>(i);
        if (tabKey(tab) == key)
            return tab;
    }
    return std::nullopt;
}

} // namespace corvane
