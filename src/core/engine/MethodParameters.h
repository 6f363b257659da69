#pragma once

#include "engine/Companions.h"
#include "engine/MethodTab.h"
#include "engine/methods/AlphaNumericParameters.h"
#include "engine/methods/DateParameters.h"
#include "engine/methods/GeneralParameters.h"
#include "engine/methods/Id3MaskParameters.h"
#include "engine/methods/InsertDeleteParameters.h"
#include "engine/methods/ListParameters.h"
#include "engine/methods/PrefixSuffixParameters.h"
#include "engine/methods/ReplaceRemoveParameters.h"
#include "tags/TagEditorFields.h"

#include <QString>

#include <vector>

namespace corvane {

struct ProgramSettings;
struct RenameStep;

// What the parameter controls of the rename-method tabs hold, named after the controls; each
// method's own fields are declared in its unit. Texts are kept exactly as typed; conversion and
// defaults for empty fields happen when the method runs. A method's fields start empty here;
// the values of a fresh window and of Reset are in the fields' descriptions (see
// defaultMethodParameters and resetMethod).

struct MethodParameters
{
    MethodTab selectedTab = MethodTab::AlphaNumeric;
    // Shared by the AlphaNumeric and Date tabs; offered only while subfolders are listed.
    bool chkResetOnEachFolder = false;
    // Every method: repeated new names in one folder get " (2)", " (3)", ... before the extension.
    bool chkNumberRepeats = false;
    // Every method: a renamed file's companions (its sidecars, its JPEG twin) follow it; the
    // extensions that make a companion (see Companions.h).
    bool chkCompanions = false;
    QStringList companionExtensions = defaultCompanionExtensions();

    AlphaNumericParameters alphaNumeric;
    InsertDeleteParameters insertDelete;
    ReplaceRemoveParameters replaceRemove;
    PrefixSuffixParameters prefixSuffix;
    DateParameters date;
    GeneralParameters general;
    Id3MaskParameters id3Mask;
    TagEditorFields tagEditor;
    ListParameters list;

    // A batch of several steps, run in order on the names each step before made: each step is
    // one method with its fields (its own selectedTab and that tab's parameters). Steps that
    // are not enabled are left out; with none, the selected tab runs alone. chkNumberRepeats is
    // the batch's, applied once to the final names.
    std::vector<RenameStep> steps;
    // The recipe the steps came from, named in the log and the history; empty for none.
    QString recipeName;
};

struct RenameStep
{
    MethodParameters parameters;
    bool enabled = true;
};

// What a preview runs, in order: the enabled steps, or the parameters themselves when no step
// is enabled.
std::vector<const MethodParameters *> batchSteps(const MethodParameters &parameters);
std::vector<MethodParameters *> batchSteps(MethodParameters &parameters);
// Whether the parameters run as steps (at least one step enabled).
bool runsAsSteps(const MethodParameters &parameters);
// The head of a step's refusal or failure: "Step 2 (Replace/Remove): ".
QString stepPrefix(int number, MethodTab tab);

} // namespace corvane
