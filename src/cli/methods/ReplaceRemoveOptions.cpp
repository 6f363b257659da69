#include "methods/ReplaceRemoveOptions.h"

#include "engine/FieldRules.h"

namespace corvane::cli {

namespace {

const MethodOption find{"find", "TEXT", "Text to replace or remove."};
const MethodOption with{"with", "TEXT", "Replacement text."};
const MethodOption caseSensitive{"case-sensitive", nullptr,
                                 "Compare letter case when finding the text."};
const MethodOption all{"all", nullptr, "Replace or remove every occurrence."};
const MethodOption first{"first", "N", "First occurrence to replace (Start on Occurance)."};
const MethodOption occurrences{"occurrences", "N",
                               "Number of occurrences to replace (Occurance Count)."};

const MethodOption regex{"regex", nullptr,
                         "Find is a regular expression; $0-$9 and ${name} in --with insert its "
                         "groups, $$ a dollar."};

const MethodOption *const kReplaceOptions[] = {&find,  &with,        &caseSensitive, &all,
                                               &first, &occurrences, &regex};
const MethodOption *const kRemoveOptions[] = {&find,  &caseSensitive, &all,
                                              &first, &occurrences,   &regex};

Status fill(const MethodOptionValues &values, MethodParameters &p, bool remove)
{
    p.selectedTab = MethodTab::ReplaceRemove;
    ReplaceRemoveParameters &r = p.replaceRemove;
    r.optRemove = remove;
    r.chkRegularExpression = values.isSet(regex);
    if (Status taken =
            values.takeText(find, fieldRule::replaceThis(r.chkRegularExpression), r.txtReplaceThis);
        !taken)
        return taken;
    if (Status taken = values.takeText(with, fieldRule::nameText, r.txtReplaceWith); !taken)
        return taken;
    r.chkCaseSensitive = values.isSet(caseSensitive);
    r.chkAllOccurance = values.isSet(all);
    // Every occurrence leaves the occurrence fields empty, as ticking the box does.
    if (!r.chkAllOccurance) {
        values.take(first, r.txtStartOnOccurance);
        values.take(occurrences, r.txtOccuranceCount);
    }
    return Status::success();
}

Status fillReplace(const MethodOptionValues &values, MethodParameters &p, const ProgramSettings &)
{
    return fill(values, p, false);
}

Status fillRemove(const MethodOptionValues &values, MethodParameters &p, const ProgramSettings &)
{
    return fill(values, p, true);
}

} // namespace

const MethodOptionBlock replaceOptions{"replace", kReplaceOptions, fillReplace};
const MethodOptionBlock removeOptions{"remove", kRemoveOptions, fillRemove};

} // namespace corvane::cli
