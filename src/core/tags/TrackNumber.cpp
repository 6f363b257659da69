#include "tags/TrackNumber.h"

#include <QRegularExpression>

namespace corvane {

namespace {

const QRegularExpression &trackPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+)(/[0-9]+)?$"));
    return pattern;
}

QString notATrack()
{
    return QStringLiteral("The track must be a number, or a number, \"/\" and the number of "
                          "tracks (such as 3/12).");
}

} // namespace

Result<quint8> id3v1TrackNumber(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return Result<quint8>::success(0);
    const QRegularExpressionMatch match = trackPattern().match(text);
    if (!match.hasMatch())
        return Result<quint8>::failure(notATrack());
    bool ok = false;
    const uint number = match.captured(1).toUInt(&ok);
    if (!ok || number > 255)
        return Result<quint8>::failure(
            QStringLiteral("An ID3V1 tag holds track numbers from 0 to 255 only."));
    return Result<quint8>::success(static_cast<quint8>(number));
}

Result<QString> id3v2TrackText(const QString &typed)
{
    const QString text = typed.trimmed();
    if (!text.isEmpty() && !trackPattern().match(text).hasMatch())
        return Result<QString>::failure(notATrack());
    return Result<QString>::success(text);
}

} // namespace corvane
