#include "tags/Id3v1Losses.h"

#include "tags/CodePage1252.h"

namespace corvane {

QStringList id3v1Losses(const TagFieldUpdate &fields)
{
    // The comment shares its last bytes with the track number, which every write sets.
    const struct
    {
        const std::optional<QString> &value;
        const char *name;
        qsizetype width;
    } texts[] = {{fields.title, "title", 30},
                 {fields.artist, "artist", 30},
                 {fields.album, "album", 30},
                 {fields.year, "year", 4},
                 {fields.comment, "comment", 28}};
    QStringList losses;
    for (const auto &text : texts) {
        if (!text.value)
            continue;
        const QString name = QLatin1String(text.name);
        if (CodePage1252::fromUnicode(*text.value).size() > text.width)
            losses
                << QStringLiteral("ID3v1 keeps %1 characters of the %2").arg(text.width).arg(name);
        if (!CodePage1252::canEncode(*text.value))
            losses << QStringLiteral("ID3v1 cannot hold some characters of the %1").arg(name);
    }
    return losses;
}

} // namespace corvane
