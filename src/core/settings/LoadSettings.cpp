#include "settings/LoadSettings.h"

#include "common/Messages.h"
#include "common/Translations.h"
#include "settings/IniFile.h"
#include "settings/SettingsFormat.h"

#include <limits>

namespace corvane {

namespace {

class SettingsReader
{
public:
    SettingsReader(const IniFile &ini, const QString &path) : m_ini(ini), m_path(path) {}

    bool text(const SettingsKey &key, QString &field) const
    {
        if (const auto value = readSettingText(m_ini, key))
            field = *value;
        return true;
    }

    template <typename Field>
    bool integer(const SettingsKey &key, qint64 min, qint64 max, Field &field)
    {
        const auto value = readSettingText(m_ini, key);
        if (!value)
            return true;
        const Result<qint64> conversion = convertInteger(*value, min, max);
        if (!conversion) {
            m_error = conversion.error() % QStringLiteral(": the key \"") % key.key %
                      QStringLiteral("\" in section \"") % key.section % QStringLiteral("\" of ") %
                      m_path % QStringLiteral(" holds \"") % *value % QStringLiteral("\".");
            return false;
        }
        field = static_cast<Field>(conversion.value());
        return true;
    }

    const QString &error() const { return m_error; }

private:
    const IniFile &m_ini;
    const QString &m_path;
    QString m_error;
};

QString readingMessageHead()
{
    return shownText(
        QT_TRANSLATE_NOOP("corvane", "Error occured while reading setting parameters."));
}

constexpr qint64 kInt16Min = std::numeric_limits<qint16>::min();
constexpr qint64 kInt16Max = std::numeric_limits<qint16>::max();
constexpr qint64 kInt32Min = std::numeric_limits<qint32>::min();
constexpr qint64 kInt32Max = std::numeric_limits<qint32>::max();

} // namespace

LoadedSettings LoadSettings(const QString &path)
{
    LoadedSettings result;
    IniFile ini;
    // A file that cannot be read gives the defaults, as a missing one does; a later save
    // reports the problem instead of overwriting what it could not read.
    result.fileStatus = ini.load(path);

    namespace k = settingskeys;
    ProgramSettings &s = result.settings;
    SettingsReader r(ini, path);
    const bool ok = r.integer(k::MinNumVal, kInt16Min, kInt16Max, s.MinNumVal) &&
                    r.integer(k::MaxNumVal, kInt16Min, kInt16Max, s.MaxNumVal) &&
                    r.text(k::MinAlphVal, s.MinAlphVal) && r.text(k::MaxAlphVal, s.MaxAlphVal) &&
                    r.integer(k::Style, 0, 255, s.Style) &&
                    r.integer(k::ShowHide, 0, 255, s.ShowHide) &&
                    r.integer(k::ForeColor, kInt32Min, kInt32Max, s.ForeColor) &&
                    r.integer(k::ForeColorSel, kInt32Min, kInt32Max, s.ForeColorSel) &&
                    r.integer(k::BackColor, kInt32Min, kInt32Max, s.BackColor) &&
                    r.integer(k::BackColorSel, kInt32Min, kInt32Max, s.BackColorSel) &&
                    r.integer(k::GridColor, kInt32Min, kInt32Max, s.GridColor) &&
                    r.text(k::BackPicture, s.BackPicture) && r.text(k::Visibility, s.Visibility);
    if (ok)
        s.VisibilityFlags = splitVisibility(s.Visibility);
    const bool rest = ok && r.text(k::StartupFolder, s.StartupFolder) &&
                      r.text(k::ExportLocation, s.ExportLocation) &&
                      r.integer(k::ShowRenameLog, 0, 255, s.ShowRenameLog) &&
                      r.integer(k::PreviewAsYouType, 0, 255, s.PreviewAsYouType) &&
                      r.integer(k::HistoryMaxAgeDays, 0, 999999, s.HistoryMaxAgeDays) &&
                      r.integer(k::HistoryMaxSizeMB, 0, 999999, s.HistoryMaxSizeMB) &&
                      r.integer(k::RenameCompanions, 0, 255, s.RenameCompanions) &&
                      r.text(k::CompanionExtensions, s.CompanionExtensions);
    if (!rest)
        result.status = Status::failure(failureMessage(readingMessageHead(), r.error()));
    return result;
}

std::optional<UserMessage> unreadableSettingsNotice(const LoadedSettings &loaded)
{
    if (loaded.fileStatus.ok())
        return std::nullopt;
    return UserMessage{
        failureMessage(readingMessageHead(), loaded.fileStatus.error() +
                                                 QStringLiteral("\r\n\r\nThe program starts with "
                                                                "the default settings and will not "
                                                                "write over the file.")),
        MessageIcon::Warning};
}

} // namespace corvane
