#include "tags/Id3v2TagSearch.h"

#include <QByteArrayView>
#include <QIODevice>

namespace corvane::id3v2 {

TagHeaderSearch FindTagHeader(qint64 size, const ChunkReader &read)
{
    TagHeaderSearch result;
    for (qint64 start = 0; start < size; start += kSearchChunkSize - 3) {
        QByteArray chunk = read(start, kSearchChunkSize);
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

TagHeaderSearch FindTagHeader(QIODevice &device)
{
    return FindTagHeader(device.size(), [&device](qint64 at, qint64 length) {
        return device.seek(at) ? device.read(length) : QByteArray();
    });
}

} // namespace corvane::id3v2
