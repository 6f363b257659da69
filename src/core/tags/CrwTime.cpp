#include "tags/CrwTime.h"

#include "tags/RegularFile.h"

#include <QFile>
#include <QtEndian>

namespace corvane {

namespace {

constexpr quint16 kCaptureTimeRecord = 0x180e;
constexpr int kMaxDepth = 4;
constexpr quint16 kMaxRecords = 1024;
constexpr int kRecordSize = 10;

class CiffReader
{
public:
    explicit CiffReader(QFile &file, bool bigEndian) : m_file(file), m_bigEndian(bigEndian) {}

    // The capture time record's first value in the heap at [start, start + size), looking
    // into the directories it holds.
    std::optional<quint32> findTime(qint64 start, qint64 size, int depth)
    {
        if (size < 4 || depth > kMaxDepth)
            return std::nullopt;
        const std::optional<quint32> directory = u32(start + size - 4);
        if (!directory || *directory > size - 6)
            return std::nullopt;
        const QByteArray count = read(start + *directory, 2);
        if (count.size() != 2)
            return std::nullopt;
        const quint16 records = std::min(number<quint16>(count.constData()), kMaxRecords);
        const QByteArray table = read(start + *directory + 2, qint64(records) * kRecordSize);
        if (table.size() != qint64(records) * kRecordSize)
            return std::nullopt;
        for (quint16 i = 0; i < records; ++i) {
            const char *record = table.constData() + i * kRecordSize;
            const quint16 tag = number<quint16>(record);
            const quint32 length = number<quint32>(record + 2);
            const quint32 offset = number<quint32>(record + 6);
            const bool inRecord = (tag & 0xc000) == 0x4000;
            const bool inBounds = qint64(offset) + length <= size;
            if ((tag & 0x3fff) == kCaptureTimeRecord) {
                if (inRecord)
                    return number<quint32>(record + 2);
                if (inBounds && length >= 4)
                    return u32(start + offset);
                return std::nullopt;
            }
            const quint16 type = tag & 0x3800;
            if ((type == 0x2800 || type == 0x3000) && !inRecord && inBounds) {
                if (const auto found = findTime(start + offset, length, depth + 1))
                    return found;
            }
        }
        return std::nullopt;
    }

private:
    QByteArray read(qint64 at, qint64 size)
    {
        if (!m_file.seek(at))
            return {};
        return m_file.read(size);
    }

    template <typename T> T number(const char *bytes) const
    {
        return m_bigEndian ? qFromBigEndian<T>(bytes) : qFromLittleEndian<T>(bytes);
    }

    std::optional<quint32> u32(qint64 at)
    {
        const QByteArray bytes = read(at, 4);
        if (bytes.size() != 4)
            return std::nullopt;
        return number<quint32>(bytes.constData());
    }

    QFile &m_file;
    bool m_bigEndian;
};

} // namespace

std::optional<ClockReading> crwCaptureTime(const QString &path)
{
    QFile file(path);
    if (!openRegularFile(file, QIODevice::ReadOnly).ok())
        return std::nullopt;
    const QByteArray header = file.read(14);
    const bool little = header.startsWith("II");
    if (header.size() != 14 || (!little && !header.startsWith("MM")) ||
        header.mid(6, 8) != "HEAPCCDR")
        return std::nullopt;
    CiffReader reader(file, !little);
    const quint32 headerSize = little ? qFromLittleEndian<quint32>(header.constData() + 2)
                                      : qFromBigEndian<quint32>(header.constData() + 2);
    if (headerSize < 14 || headerSize >= file.size())
        return std::nullopt;
    const std::optional<quint32> seconds = reader.findTime(headerSize, file.size() - headerSize, 0);
    if (!seconds || *seconds == 0)
        return std::nullopt;
    const QDateTime clock = QDateTime::fromSecsSinceEpoch(*seconds, Qt::UTC);
    return clockReading(clock.date(), clock.time());
}

} // namespace corvane
