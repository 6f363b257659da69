#pragma once

#include "engine/MethodTab.h"
#include "tags/TagEditorFields.h"

#include <QDate>
#include <QString>

namespace corvane {

struct ProgramSettings;

// What the parameter controls of the rename-method tabs hold, named after the controls.
// Texts are kept exactly as typed; conversion and defaults for empty fields happen in the
// preview driver. An option pair is one flag: true selects the second option of the pair.
// The defaults are those of a fresh window and of Reset (see resetMethod).

struct AlphaNumericParameters
{
    bool optDecrement = false;  // optIncrement / optDecrement
    bool optAlphabetic = false; // optNumeric / optAlphabetic
    QString txtPadding;
    QString txtStartWith = QStringLiteral("0"); // MinNumVal as text
    QString txtIncrement = QStringLiteral("1");
    bool chkInsertBefore = false;
    bool chkInsertAfter = false;
};

struct InsertDeleteParameters
{
    bool optDelete = false; // optInsert / optDelete
    QString txtInsText;
    QString txtInsCharPos = QStringLiteral("1");
    QString txtDelFromChar = QStringLiteral("1");
    QString txtDelNoOfChars;
};

struct ReplaceRemoveParameters
{
    bool optRemove = false; // optReplace / optRemove
    QString txtReplaceThis;
    QString txtReplaceWith;
    bool chkCaseSensitive = false;
    bool chkAllOccurance = false;
    QString txtStartOnOccurance;
    QString txtOccuranceCount;
};

struct PrefixSuffixParameters
{
    QString txtPrefix;
    QString txtSuffix;
};

struct DateParameters
{
    bool optDtDecrement = false; // optDtIncrement / optDtDecrement
    QDate dtpStartDate = QDate::currentDate();
    QString txtDtIncrementBy = QStringLiteral("1");
    QString cmbPeriod = QStringLiteral("Day"); // "Day", "Month" or "Year"
    QString cmbDtPart1 = QStringLiteral("DD");
    QString cmbDtPart2 = QStringLiteral("MMM");
    QString cmbDtPart3 = QStringLiteral("YYYY");
    QString txtSep1;
    QString txtSep2;
    QString txtDtPrefix;
    QString txtDtSuffix;
};

struct GeneralParameters
{
    QString cmbNewFileNameFormat =
        QStringLiteral("None"); // "None", "Upper Case", "Lower Case", "Proper Case"
    QString cmbExtensionFormat = QStringLiteral("None");
    bool chkReverseFileName = false;
    bool chkRemoveExtension = false;
    bool chkAddChangeExtension = false;
    QString txtAddChangeExtension;
};

struct Id3MaskParameters
{
    QString txtMaskPreview;
};

struct MethodParameters
{
    MethodTab selectedTab = MethodTab::AlphaNumeric;
    // Shared by the AlphaNumeric and Date tabs; offered only while subfolders are listed.
    bool chkResetOnEachFolder = false;

    AlphaNumericParameters alphaNumeric;
    InsertDeleteParameters insertDelete;
    ReplaceRemoveParameters replaceRemove;
    PrefixSuffixParameters prefixSuffix;
    DateParameters date;
    GeneralParameters general;
    Id3MaskParameters id3Mask;
    TagEditorFields tagEditor;
};

// Restores one tab's parameters to their defaults (the "ID3 Tag" tab has none).
void resetMethod(MethodParameters &parameters, MethodTab tab, const ProgramSettings &settings);
// Every tab at its defaults, as a fresh window shows them.
MethodParameters defaultMethodParameters(const ProgramSettings &settings);

} // namespace corvane
