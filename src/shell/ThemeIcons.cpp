#include "ThemeIcons.h"

#include <QApplication>

namespace corvane {

QIcon themeIcon(const QString &name, QStyle::StandardPixmap fallback)
{
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return QApplication::style()->standardIcon(fallback);
}

QIcon pictureIcon(const QString &key)
{
    if (key == QLatin1String("imgAsc"))
        return themeIcon(QStringLiteral("view-sort-ascending"), QStyle::SP_ArrowUp);
    if (key == QLatin1String("imgDes"))
        return themeIcon(QStringLiteral("view-sort-descending"), QStyle::SP_ArrowDown);
    if (key == QLatin1String("File Folder"))
        return themeIcon(QStringLiteral("folder"), QStyle::SP_DirIcon);
    if (key == QLatin1String("Recycle Bin"))
        return themeIcon(QStringLiteral("user-trash"), QStyle::SP_TrashIcon);
    if (key == QLatin1String("My Documents"))
        return themeIcon(QStringLiteral("folder-documents"), QStyle::SP_DirHomeIcon);
    return {};
}

} // namespace corvane
