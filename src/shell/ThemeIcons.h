#pragma once

#include <QIcon>
#include <QStyle>

namespace corvane {

// An icon of the desktop theme, or the style's own picture when the theme has none.
QIcon themeIcon(const QString &name, QStyle::StandardPixmap fallback);
// The picture of a grid key: the sort arrows "imgAsc"/"imgDes", and the folder pictures
// "File Folder", "Recycle Bin", "My Documents". A null icon for any other key.
QIcon pictureIcon(const QString &key);

} // namespace corvane
