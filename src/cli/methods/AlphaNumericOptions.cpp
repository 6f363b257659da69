#include "methods/AlphaNumericOptions.h"

#include "engine/FieldRules.h"
#include "methods/SharedOptions.h"

namespace corvane::cli {

namespace {

const MethodOption start{"start", "TEXT",
                         "First value of a numeric or alphabetic sequence (Start With)."};
const MethodOption padding{"padding", "MASK", "Padding mask of the sequence value."};
const MethodOption insertBefore{"insert-before", nullptr,
                                "Put the old name before the sequence value."};
const MethodOption insertAfter{"insert-after", nullptr,
                               "Put the old name after the sequence value."};

const MethodOption *const kOptions[] = {
    &start,       &stepOption,           &padding, &decrementOption, &insertBefore,
    &insertAfter, &resetEachFolderOption};

Status fill(const MethodOptionValues &values, MethodParameters &p, const ProgramSettings &settings,
            bool alphabetic)
{
    p.selectedTab = MethodTab::AlphaNumeric;
    AlphaNumericParameters &a = p.alphaNumeric;
    chooseSequenceKind(a, alphabetic, settings);
    if (alphabetic) {
        if (Status taken = values.takeText(start, fieldRule::startWith(true), a.txtStartWith);
            !taken)
            return taken;
    } else {
        values.take(start, a.txtStartWith);
    }
    values.take(stepOption, a.txtIncrement);
    if (Status taken = values.takeText(padding, fieldRule::nameText, a.txtPadding); !taken)
        return taken;
    a.optDecrement = values.isSet(decrementOption);
    a.chkInsertBefore = values.isSet(insertBefore);
    a.chkInsertAfter = values.isSet(insertAfter);
    p.chkResetOnEachFolder = values.isSet(resetEachFolderOption);
    return Status::success();
}

Status fillNumeric(const MethodOptionValues &values, MethodParameters &p,
                   const ProgramSettings &settings)
{
    return fill(values, p, settings, false);
}

Status fillAlphabetic(const MethodOptionValues &values, MethodParameters &p,
                      const ProgramSettings &settings)
{
    return fill(values, p, settings, true);
}

} // namespace

const MethodOptionBlock numericOptions{"numeric", kOptions, fillNumeric};
const MethodOptionBlock alphabeticOptions{"alphabetic", kOptions, fillAlphabetic};

} // namespace corvane::cli
