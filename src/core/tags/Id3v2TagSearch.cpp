#include "tags/Id3v2TagSearch.h"

#include <QByteArrayView>
#include <QIODevice>

namespace corvane::id3v2 {

TagHeaderSearch FindTagHeader(QIODevice &device)
{
    TagHeaderSearch result;
    const qint64 size = device.size();
    for (qint64 start = 0; start < size; start += kSearchChunkSize - 3) {
        if (!device.seek(start))
            break;
        QByteArray chunk = device.read(kSearchChunkSize);
        if (chunk.isEmpty())
            break;
        const qsizetype at = chunk.indexOf("ID3");
        if (at >= 0) {
            result.afterId3 = start + at + 3;
            result.chunk = std::move(chunk);
            result.chunkStart = start;
            return result;
        }
        if (chunk.contains(QByteArrayView("\xFF\xFB", 2)))
            break;
        if (start + chunk.size() >= size)
            break;
    }
    return result;
}

} // namespace corvane::id3v2
