#include "tags/NameMask.h"

#include <QFileInfo>

namespace corvane {

namespace {

// Leading zeros go, as a user typing the number would leave them out: "03/12" is "3/12".
QString plainNumber(const QString &digits)
{
    QStringList parts = digits.split(QLatin1Char('/'));
    for (QString &part : parts)
        part = QString::number(part.toLongLong());
    return parts.join(QLatin1Char('/'));
}

} // namespace

Result<NameMask> NameMask::parse(const QString &mask)
{
    static const QRegularExpression token(
        QStringLiteral("<(?:ID3V1|ID3V2|ID3)!(Title|Artist|Album|Year|Comment|Track|Genre)>"));
    static const QStringList captions = {QStringLiteral("Title"),   QStringLiteral("Artist"),
                                         QStringLiteral("Album"),   QStringLiteral("Year"),
                                         QStringLiteral("Comment"), QStringLiteral("Track"),
                                         QStringLiteral("Genre")};
    NameMask parsed;
    QString pattern = QStringLiteral("^");
    qsizetype at = 0;
    for (auto it = token.globalMatch(mask); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        pattern += QRegularExpression::escape(mask.mid(at, match.capturedStart() - at));
        const QString name = match.captured(1);
        if (parsed.m_names.contains(name))
            return Result<NameMask>::failure(
                QStringLiteral("The mask holds the field %1 twice.").arg(name));
        const auto field = static_cast<Field>(captions.indexOf(name));
        parsed.m_fields.push_back(field);
        parsed.m_names << name;
        pattern += field == Field::Track ? QStringLiteral("(\\d+(?:/\\d+)?)")
                   : field == Field::Year || field == Field::Genre ? QStringLiteral("(\\d+)")
                                                                   : QStringLiteral("(.+?)");
        at = match.capturedEnd();
    }
    if (parsed.m_fields.empty())
        return Result<NameMask>::failure(
            QStringLiteral("The mask holds no field, such as <ID3V2!Title>."));
    const QString tail = mask.mid(at);
    parsed.m_wholeName = tail.contains(QLatin1Char('.'));
    pattern += QRegularExpression::escape(tail) + QStringLiteral("$");
    parsed.m_pattern = QRegularExpression(pattern);
    return Result<NameMask>::success(std::move(parsed));
}

std::optional<TagFieldUpdate> NameMask::read(const QString &fileName) const
{
    QString name = fileName;
    if (!m_wholeName) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot > 0)
            name.truncate(dot);
    }
    const QRegularExpressionMatch match = m_pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    TagFieldUpdate fields;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const QString value = match.captured(int(i) + 1).trimmed();
        switch (m_fields[i]) {
        case Field::Title:
            fields.title = value;
            break;
        case Field::Artist:
            fields.artist = value;
            break;
        case Field::Album:
            fields.album = value;
            break;
        case Field::Year:
            fields.year = value;
            break;
        case Field::Comment:
            fields.comment = value;
            break;
        case Field::Track:
            fields.track = plainNumber(value);
            break;
        case Field::Genre:
            if (value.toInt() > 255)
                return std::nullopt;
            fields.genre = static_cast<quint8>(value.toInt());
            break;
        }
        if (value.isEmpty())
            return std::nullopt;
    }
    return fields;
}

QString NameMask::mismatch()
{
    return QStringLiteral("The name does not match the mask.");
}

QStringList NameMask::describe(const TagFieldUpdate &fields, const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names) {
        const std::optional<QString> value =
            name == QLatin1String("Title")     ? fields.title
            : name == QLatin1String("Artist")  ? fields.artist
            : name == QLatin1String("Album")   ? fields.album
            : name == QLatin1String("Year")    ? fields.year
            : name == QLatin1String("Comment") ? fields.comment
            : name == QLatin1String("Track")   ? fields.track
            : fields.genre ? std::optional<QString>(QString::number(*fields.genre))
                           : std::nullopt;
        if (value)
            texts << name + QStringLiteral(": ") + *value;
    }
    return texts;
}

} // namespace corvane
