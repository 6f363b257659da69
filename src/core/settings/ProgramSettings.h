#pragma once

#include "common/Colors.h"

#include <QDir>
#include <QString>
#include <QStringList>

namespace corvane {

// Every persistent option of the program, as read from the settings file at start-up.
// Front ends own one instance and pass it (by reference) to the core functions that need it.
struct ProgramSettings
{
    // Numbering limits: one digit or one letter each.
    qint16 MinNumVal = 0;
    qint16 MaxNumVal = 9;
    QString MinAlphVal = QStringLiteral("a");
    QString MaxAlphVal = QStringLiteral("z");

    // Grid appearance.
    quint8 Style = 1;
    quint8 ShowHide = 1;
    ColorValue ForeColor = kSystemWindowText;
    ColorValue ForeColorSel = kSystemHighlightText;
    ColorValue BackColor = kSystemWindow;
    ColorValue BackColorSel = kSystemHighlight;
    ColorValue GridColor = kSystemButtonFace;
    QString BackPicture;

    // Column visibility: flag k governs grid column k; "1" shows it, anything else hides it.
    QString Visibility = QStringLiteral("1,1,1,1,1,1,1");
    QStringList VisibilityFlags = QStringList(7, QStringLiteral("1"));

    // General options.
    QString StartupFolder = QDir::homePath();
    QString ExportLocation = QDir::homePath();
    quint8 ShowRenameLog = 0;
    quint8 PreviewAsYouType = 1;

    // The history of batches: kept for so many days and up to so many megabytes (0: no limit).
    qint32 HistoryMaxAgeDays = 90;
    qint32 HistoryMaxSizeMB = 500;

    // Companion files (sidecars, a raw file's JPEG) follow a renamed file: the window's check box,
    // and the extensions that make a companion, separated by ",".
    quint8 RenameCompanions = 0;
    QString CompanionExtensions = QStringLiteral("xmp,thm,aae,pp3,dop,on1,jpg,jpeg");

    bool operator==(const ProgramSettings &) const = default;
};

} // namespace corvane
