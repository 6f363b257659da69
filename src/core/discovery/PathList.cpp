#include "discovery/PathList.h"

namespace corvane {

std::vector<QByteArray> splitPathList(QByteArrayView data, PathSeparator separator)
{
    const char mark = separator == PathSeparator::Nul ? '\0' : '\n';
    std::vector<QByteArray> paths;
    qsizetype from = 0;
    while (from <= data.size()) {
        qsizetype end = data.indexOf(mark, from);
        if (end < 0)
            end = data.size();
        qsizetype length = end - from;
        // A list saved with CR LF line ends names the same items; a name that ends in CR can
        // still be given in the NUL form.
        if (separator == PathSeparator::LineFeed && length > 0 && data[end - 1] == '\r')
            --length;
        if (length > 0)
            paths.emplace_back(data.sliced(from, length).toByteArray());
        from = end + 1;
    }
    return paths;
}

} // namespace corvane
