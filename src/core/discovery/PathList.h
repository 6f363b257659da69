#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace corvane {

// How the paths of a list are separated: NUL bytes, as `find -print0` writes them (any name
// fits), or line ends, LF or CR LF (a name holding a line feed, or ending in CR, cannot be given
// that way).
enum class PathSeparator { Nul, LineFeed };

// The paths of a list, as bytes, in their order. Empty entries (a final separator, a blank
// line) name nothing and are left out.
std::vector<QByteArray> splitPathList(QByteArrayView data, PathSeparator separator);

} // namespace corvane
