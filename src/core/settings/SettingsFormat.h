#pragma once

#include "common/Result.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

class IniFile;

// Where one option lives in the settings file, and how many characters of its value count.
struct SettingsKey
{
    QLatin1StringView section;
    QLatin1StringView key;
    int readLimit;
};

namespace settingskeys {
inline constexpr SettingsKey MinNumVal{QLatin1StringView("Settings"),
                                       QLatin1StringView("MinNumVal"), 1};
inline constexpr SettingsKey MaxNumVal{QLatin1StringView("Settings"),
                                       QLatin1StringView("MaxNumVal"), 1};
inline constexpr SettingsKey MinAlphVal{QLatin1StringView("Settings"),
                                        QLatin1StringView("MinAlphVal"), 1};
inline constexpr SettingsKey MaxAlphVal{QLatin1StringView("Settings"),
                                        QLatin1StringView("MaxAlphVal"), 1};
inline constexpr SettingsKey Style{QLatin1StringView("Grid"), QLatin1StringView("Style"), 2};
inline constexpr SettingsKey ShowHide{QLatin1StringView("Grid"), QLatin1StringView("Show/Hide"), 2};
inline constexpr SettingsKey ForeColor{QLatin1StringView("Grid"), QLatin1StringView("ForeColor"),
                                       17};
inline constexpr SettingsKey ForeColorSel{QLatin1StringView("Grid"),
                                          QLatin1StringView("ForeColorSel"), 17};
inline constexpr SettingsKey BackColor{QLatin1StringView("Grid"), QLatin1StringView("BackColor"),
                                       17};
inline constexpr SettingsKey BackColorSel{QLatin1StringView("Grid"),
                                          QLatin1StringView("BackColorSel"), 17};
inline constexpr SettingsKey GridColor{QLatin1StringView("Grid"), QLatin1StringView("GridColor"),
                                       17};
inline constexpr SettingsKey BackPicture{QLatin1StringView("Grid"),
                                         QLatin1StringView("BackPicture"), 499};
inline constexpr SettingsKey Visibility{QLatin1StringView("ColumnSetting"),
                                        QLatin1StringView("Visibility"), 499};
inline constexpr SettingsKey StartupFolder{QLatin1StringView("General"),
                                           QLatin1StringView("StartupFolder"), 499};
inline constexpr SettingsKey ExportLocation{QLatin1StringView("General"),
                                            QLatin1StringView("ExportLocation"), 499};
inline constexpr SettingsKey ShowRenameLog{QLatin1StringView("General"),
                                           QLatin1StringView("ShowRenameLog"), 2};
// The window previews each change of the method's fields, ticks, sort and steps by itself.
inline constexpr SettingsKey PreviewAsYouType{QLatin1StringView("General"),
                                              QLatin1StringView("PreviewAsYouType"), 2};
// How long and how much of the history is kept; the oldest batches go first.
inline constexpr SettingsKey HistoryMaxAgeDays{QLatin1StringView("History"),
                                               QLatin1StringView("MaxAgeDays"), 6};
inline constexpr SettingsKey HistoryMaxSizeMB{QLatin1StringView("History"),
                                              QLatin1StringView("MaxSizeMB"), 6};
// Whether companion files follow a renamed file, and which extensions make one.
inline constexpr SettingsKey RenameCompanions{QLatin1StringView("Companions"),
                                              QLatin1StringView("Rename"), 2};
inline constexpr SettingsKey CompanionExtensions{QLatin1StringView("Companions"),
                                                 QLatin1StringView("Extensions"), 499};
} // namespace settingskeys

// The text an option loads as: the stored value (surrounding whitespace already removed by
// the reader) cut to the key's read limit, then trimmed again; nullopt when the key is absent.
std::optional<QString> readSettingText(const IniFile &ini, const SettingsKey &key);

// An integer in plain decimal (an optional sign and digits) within [min, max]. The error is
// the description shown to the user: "Type mismatch" for text that is no number, "Overflow"
// for a number out of range.
Result<qint64> convertInteger(const QString &text, qint64 min, qint64 max);

// The column flags of a visibility text; an empty text holds no flags.
QStringList splitVisibility(const QString &visibility);

} // namespace corvane
