#pragma once

#include "engine/MethodTab.h"
#include "engine/methods/AlphaNumericMethod.h"
#include "engine/methods/DateMethod.h"
#include "engine/methods/GeneralMethod.h"
#include "engine/methods/Id3TagMethod.h"
#include "engine/methods/InsertDeleteMethod.h"
#include "engine/methods/PrefixSuffixMethod.h"
#include "engine/methods/ReplaceRemoveMethod.h"
#include "tags/TagEditorFields.h"

#include <QString>

namespace corvane {

struct ProgramSettings;

// What the parameter controls of the rename-method tabs hold, named after the controls; each
// method's own fields are declared in its unit. Texts are kept exactly as typed; conversion and
// defaults for empty fields happen when the method runs. The defaults are those of a fresh
// window and of Reset (see resetMethod).

struct MethodParameters
{
    MethodTab selectedTab = MethodTab::AlphaNumeric;
    // Shared by the AlphaNumeric and Date tabs; offered only while subfolders are listed.
    bool chkResetOnEachFolder = false;
    // Every method: repeated new names in one folder get " (2)", " (3)", ... before the extension.
    bool chkNumberRepeats = false;

    AlphaNumericParameters alphaNumeric;
    InsertDeleteParameters insertDelete;
    ReplaceRemoveParameters replaceRemove;
    PrefixSuffixParameters prefixSuffix;
    DateParameters date;
    GeneralParameters general;
    Id3MaskParameters id3Mask;
    TagEditorFields tagEditor;
};

// Restores one tab's parameters to their defaults (the "ID3 Tag" tab has none); the Date tab
// starts from today.
void resetMethod(MethodParameters &parameters, MethodTab tab, const ProgramSettings &settings,
                 QDate today = QDate::currentDate());
// Every tab at its defaults, as a fresh window opened on the day today shows them.
MethodParameters defaultMethodParameters(const ProgramSettings &settings,
                                         QDate today = QDate::currentDate());

} // namespace corvane
