#pragma once

#include "common/Colors.h"
#include "common/Status.h"
#include "settings/ProgramSettings.h"

#include <QString>

namespace corvane {

// Stores the four numbering limits: each text is written as it is, then the record takes the
// integer value of the trimmed digits and the trimmed letters. Texts that are not a single
// digit or a single character are refused before anything changes, because the file would
// not read back as the values the record holds.
// A failed write leaves the file as it was and is reported, while the record keeps the new values.
Status SaveNumberingSettings(ProgramSettings &settings, const QString &path, const QString &minNum,
                             const QString &maxNum, const QString &minAlph, const QString &maxAlph);

// What the preferences dialog confirms. preferenceValuesOf(ProgramSettings()) gives the defaults.
struct PreferenceValues
{
    QString BackPicture;
    quint8 Style = 0;
    bool ShowHide = false;
    ColorValue ForeColor = 0;
    ColorValue ForeColorSel = 0;
    ColorValue BackColor = 0;
    ColorValue BackColorSel = 0;
    ColorValue GridColor = 0;
    QString Visibility;
    QString StartupFolder;
    QString ExportLocation;
    bool ShowRenameLog = false;
    bool PreviewAsYouType = true;
    QString CompanionExtensions;
};

// The values the dialog opens with.
PreferenceValues preferenceValuesOf(const ProgramSettings &settings);

// Stores the preferences: the record takes the values (and splits Visibility into its flags
// again), then the file gets the keys of "Grid", "ColumnSetting", "General" and the companion
// extensions. A text with a
// line break is refused before anything changes: it would break the file apart. A failed write
// leaves the file as it was and is reported, while the record keeps the new values.
Status SavePreferences(ProgramSettings &settings, const QString &path,
                       const PreferenceValues &values);

// Stores whether companion files follow renamed files (the window's check box), the record
// first; a failed write is reported as the others are.
Status SaveCompanionChoice(ProgramSettings &settings, const QString &path, bool rename);

} // namespace corvane
