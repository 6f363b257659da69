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
        if (end > from)
            paths.emplace_back(data.sliced(from, end - from).toByteArray());
        from = end + 1;
    }
    return paths;
}

} // namespace corvane
