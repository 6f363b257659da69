#include "settings/SaveSettings.h"

#include "common/Messages.h"
#include "common/Translations.h"
#include "settings/IniFile.h"
#include "settings/SettingsFormat.h"
#include "settings/SettingsLocation.h"

#include <QDir>
#include <QFileInfo>

#include <utility>
#include <vector>

namespace corvane {

namespace {

using KeyValues = std::vector<std::pair<SettingsKey, QString>>;

Status saveFailure(const QString &description)
{
    return Status::failure(failureMessage(
        shownText(QT_TRANSLATE_NOOP("corvane", "Unable to save settings.")), description));
}

bool isSingle(const QString &text, bool digitOnly)
{
    if (text.size() != 1)
        return false;
    return !digitOnly || (text.front() >= QLatin1Char('0') && text.front() <= QLatin1Char('9'));
}

QString mustBeSingle(const SettingsKey &key, const QString &what, const QString &text)
{
    return QStringLiteral("\"") % key.key % QStringLiteral("\" must be a single ") % what %
           QStringLiteral(", not \"") % text % QStringLiteral("\".");
}

// Writes the keys in order into the file as it stands now, in one atomic replacement: the
// result is what one write per key would give, and a failure leaves the old file whole.
Status writeKeys(const QString &path, const KeyValues &keys)
{
    IniFile ini;
    if (Status read = ini.load(path); !read)
        return saveFailure(read.error());
    for (const auto &[key, value] : keys)
        ini.setValue(key.section, key.key, value);

    // Only the per-user folder is made on demand; a missing folder anywhere else is reported.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder) &&
        QDir::cleanPath(folder) ==
            QDir::cleanPath(QFileInfo(userSettingsFolder()).absoluteFilePath())) {
        if (!QDir().mkpath(folder))
            return saveFailure(folder + QStringLiteral(": the folder cannot be created"));
    }
    if (Status written = ini.save(path); !written)
        return saveFailure(written.error());
    return Status::success();
}

} // namespace

Status SaveNumberingSettings(ProgramSettings &settings, const QString &path, const QString &minNum,
                             const QString &maxNum, const QString &minAlph, const QString &maxAlph)
{
    namespace k = settingskeys;
    const QString digit = QStringLiteral("digit");
    const QString character = QStringLiteral("character");
    if (!isSingle(minNum.trimmed(), true))
        return saveFailure(mustBeSingle(k::MinNumVal, digit, minNum));
    if (!isSingle(maxNum.trimmed(), true))
        return saveFailure(mustBeSingle(k::MaxNumVal, digit, maxNum));
    if (!isSingle(minAlph.trimmed(), false))
        return saveFailure(mustBeSingle(k::MinAlphVal, character, minAlph));
    if (!isSingle(maxAlph.trimmed(), false))
        return saveFailure(mustBeSingle(k::MaxAlphVal, character, maxAlph));

    const Status written = writeKeys(path, {{k::MinNumVal, minNum},
                                            {k::MaxNumVal, maxNum},
                                            {k::MinAlphVal, minAlph},
                                            {k::MaxAlphVal, maxAlph}});
    settings.MinNumVal = static_cast<qint16>(minNum.trimmed().toShort());
    settings.MaxNumVal = static_cast<qint16>(maxNum.trimmed().toShort());
    settings.MinAlphVal = minAlph.trimmed();
    settings.MaxAlphVal = maxAlph.trimmed();
    return written;
}

PreferenceValues preferenceValuesOf(const ProgramSettings &settings)
{
    PreferenceValues values;
    values.BackPicture = settings.BackPicture;
    values.Style = settings.Style;
    values.ShowHide = settings.ShowHide == 1;
    values.ForeColor = settings.ForeColor;
    values.ForeColorSel = settings.ForeColorSel;
    values.BackColor = settings.BackColor;
    values.BackColorSel = settings.BackColorSel;
    values.GridColor = settings.GridColor;
    values.Visibility = settings.Visibility;
    values.StartupFolder = settings.StartupFolder;
    values.ExportLocation = settings.ExportLocation;
    values.ShowRenameLog = settings.ShowRenameLog == 1;
    values.PreviewAsYouType = settings.PreviewAsYouType == 1;
    values.CompanionExtensions = settings.CompanionExtensions;
    return values;
}

Status SavePreferences(ProgramSettings &settings, const QString &path,
                       const PreferenceValues &values)
{
    namespace k = settingskeys;
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    KeyValues keys = {
        {k::BackPicture, values.BackPicture},
        {k::Style, QString::number(values.Style)},
        {k::ShowHide, flag(values.ShowHide)},
        {k::ForeColor, QString::number(values.ForeColor)},
        {k::ForeColorSel, QString::number(values.ForeColorSel)},
        {k::BackColor, QString::number(values.BackColor)},
        {k::BackColorSel, QString::number(values.BackColorSel)},
        {k::GridColor, QString::number(values.GridColor)},
        {k::Visibility, values.Visibility},
        {k::StartupFolder, values.StartupFolder},
        {k::ExportLocation, values.ExportLocation},
        {k::ShowRenameLog, flag(values.ShowRenameLog)},
        {k::PreviewAsYouType, flag(values.PreviewAsYouType)},
    };
    // Only a changed list is written, so the file keeps its documented keys until then.
    if (values.CompanionExtensions != settings.CompanionExtensions)
        keys.push_back({k::CompanionExtensions, values.CompanionExtensions});
    for (const auto &[key, value] : keys) {
        if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
            return saveFailure(QStringLiteral("\"") % key.key %
                               QStringLiteral("\" cannot hold a line break."));
    }

    settings.BackPicture = values.BackPicture;
    settings.Style = values.Style;
    settings.ShowHide = values.ShowHide ? 1 : 0;
    settings.ForeColor = values.ForeColor;
    settings.ForeColorSel = values.ForeColorSel;
    settings.BackColor = values.BackColor;
    settings.BackColorSel = values.BackColorSel;
    settings.GridColor = values.GridColor;
    settings.Visibility = values.Visibility;
    settings.VisibilityFlags = splitVisibility(values.Visibility);
    settings.StartupFolder = values.StartupFolder;
    settings.ExportLocation = values.ExportLocation;
    settings.ShowRenameLog = values.ShowRenameLog ? 1 : 0;
    settings.PreviewAsYouType = values.PreviewAsYouType ? 1 : 0;
    settings.CompanionExtensions = values.CompanionExtensions;
    return writeKeys(path, keys);
}

Status SaveCompanionChoice(ProgramSettings &settings, const QString &path, bool rename)
{
    settings.RenameCompanions = rename ? 1 : 0;
    return writeKeys(path, {{settingskeys::RenameCompanions,
                             rename ? QStringLiteral("1") : QStringLiteral("0")}});
}

} // namespace corvane
