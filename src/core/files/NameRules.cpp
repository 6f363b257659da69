#include "files/NameRules.h"

#include "common/NameBytes.h"

#include <QStringList>

namespace corvane {

namespace {

bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x01 && u <= 0x1F) || u == 0x7F;
}

// The device name that a name's part before its first dot is to Windows, in any case and with
// any extension ("con.txt" opens the console there, not a file), as the name spells it: empty
// when it is none.
QString deviceNameOf(QStringView name)
{
    QStringView base = name.left(name.indexOf(QLatin1Char('.')));
    // Windows drops the spaces at the end of that part too.
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    const QString upper = base.toString().toUpper();
    static const QStringList kDevices{QStringLiteral("CON"), QStringLiteral("PRN"),
                                      QStringLiteral("AUX"), QStringLiteral("NUL")};
    const bool numbered =
        upper.size() == 4 &&
        (upper.startsWith(QLatin1String("COM")) || upper.startsWith(QLatin1String("LPT"))) &&
        upper[3] >= QLatin1Char('1') && upper[3] <= QLatin1Char('9');
    return kDevices.contains(upper) || numbered ? base.toString() : QString();
}

} // namespace

Status checkRestoredName(QStringView name)
{
    if (name.isEmpty())
        return Status::failure(QStringLiteral("The new name is empty."));
    if (name == u"." || name == u"..")
        return Status::failure(QStringLiteral("\"%1\" is not a valid file name.").arg(name));
    if (name.contains(QChar(0)))
        return Status::failure(QStringLiteral("The new name contains a NUL character."));
    if (name.contains(QLatin1Char('/')))
        return Status::failure(
            QStringLiteral("The new name \"%1\" contains \"/\": an item cannot be moved into "
                           "another folder.")
                .arg(name));
    return Status::success();
}

Status checkNewName(QStringView name)
{
    if (Status restored = checkRestoredName(name); !restored)
        return restored;
    for (const QChar c : name) {
        if (isControl(c))
            return Status::failure(
                QStringLiteral("The new name contains a control character (code %1).")
                    .arg(int(c.unicode())));
    }
    return Status::success();
}

Status checkVolumeName(VolumeFormat format, QStringView name)
{
    if (format == VolumeFormat::Plain)
        return Status::success();
    constexpr qsizetype kUnitsMax = 255;
    const QString because = QStringLiteral(", which the folder's file system (%1) does not allow.")
                                .arg(volumeFormatName(format));
    for (const QChar c : name) {
        if (c == QLatin1Char('"'))
            return Status::failure(QStringLiteral("The new name contains a quotation mark") +
                                   because);
        if (QStringView(u"*:<>?\\|").contains(c))
            return Status::failure(QStringLiteral("The new name contains \"%1\"").arg(c) + because);
    }
    if (name.endsWith(QLatin1Char('.')))
        return Status::failure(QStringLiteral("The new name ends with a dot") + because);
    if (name.endsWith(QLatin1Char(' ')))
        return Status::failure(QStringLiteral("The new name ends with a space") + because);
    if (const QString device = deviceNameOf(name); !device.isEmpty())
        return Status::failure((name.size() == device.size()
                                    ? QStringLiteral("The new name is the device name \"%1\"")
                                    : QStringLiteral("The new name begins with the device name "
                                                     "\"%1\""))
                                   .arg(device) +
                               because);
    if (name.size() > kUnitsMax)
        return Status::failure(
            QStringLiteral("The new name is %1 characters long; the folder's file system (%2) "
                           "allows at most %3.")
                .arg(name.size())
                .arg(volumeFormatName(format))
                .arg(kUnitsMax));
    return Status::success();
}

Status checkNameLength(qsizetype folderBytes, QStringView name)
{
    const qsizetype nameBytes = nameByteLength(name);
    if (nameBytes > kNameMaxBytes)
        return Status::failure(
            QStringLiteral("The new name is %1 bytes long; a name may have at most %2.")
                .arg(nameBytes)
                .arg(kNameMaxBytes));
    if (folderBytes + nameBytes + 1 > kPathMaxBytes)
        return Status::failure(
            QStringLiteral("The new path is longer than the %1 bytes the system takes.")
                .arg(kPathMaxBytes - 1));
    return Status::success();
}

qsizetype folderPrefixBytes(QStringView folder)
{
    return nameByteLength(folder) + (folder.endsWith(QLatin1Char('/')) ? 0 : 1);
}

} // namespace corvane
