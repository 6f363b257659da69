#include "tags/TagShow.h"

#include "tags/cMP3ID3v2.h"

#include <QByteArray>

namespace corvane {

namespace {

bool holdsText(const QString &id)
{
    return id.startsWith(QLatin1Char('T')) || id.startsWith(QLatin1Char('W')) ||
           id == QLatin1String("COMM") || id == QLatin1String("USLT");
}

QString byteCount(qsizetype size)
{
    return QString::number(size) + (size == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes"));
}

// The Latin-1 text from position at up to the next NUL, as the picture's type and the
// private data's owner are written.
QString latin1Until(const QByteArray &data, qsizetype at)
{
    const qsizetype nul = data.indexOf('\0', at);
    return QString::fromLatin1(data.mid(at, nul < 0 ? -1 : nul - at));
}

QString describe(const QString &id, const QByteArray &data)
{
    if (id == QLatin1String("APIC") && data.size() > 1)
        return QStringLiteral("picture (") + latin1Until(data, 1) + QStringLiteral(", ") +
               byteCount(data.size()) + QLatin1Char(')');
    if (id == QLatin1String("PRIV"))
        return QStringLiteral("private data of \"") + latin1Until(data, 0) +
               QStringLiteral("\" (") + byteCount(data.size()) + QLatin1Char(')');
    return QStringLiteral("binary data (") + byteCount(data.size()) + QLatin1Char(')');
}

} // namespace

QString readableId3v1Field(const QString &field)
{
    QString text = field.left(field.indexOf(QChar(u'\0')));
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QList<ShownFrame> shownFrames(const cMP3ID3v2 &tag)
{
    QList<ShownFrame> frames;
    for (const QString &id : tag.FrameIds()) {
        for (int n = 1; n <= tag.TagsInFrame(id); ++n) {
            const QString key = id + QLatin1Char(':') + QString::number(n);
            const std::optional<QByteArray> data = tag.FrameData(key);
            frames.append({id, data && !holdsText(id) ? describe(id, *data)
                                                      : tag.FrameTags(key).value_or(QString())});
        }
    }
    return frames;
}

QString damagedFrameText(const QString &frame)
{
    return QStringLiteral("Damaged frame, left out by a write: ") + frame;
}

} // namespace corvane
