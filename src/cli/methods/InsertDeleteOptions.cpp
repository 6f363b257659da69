#include "methods/InsertDeleteOptions.h"

#include "engine/FieldRules.h"

namespace corvane::cli {

namespace {

const MethodOption text{"text", "TEXT", "Text to insert."};
const MethodOption position{"position", "N", "Character position of the insert."};
const MethodOption from{"from", "N", "First character to delete."};
const MethodOption count{"count", "N", "Number of characters to delete."};

const MethodOption *const kInsertOptions[] = {&text, &position};
const MethodOption *const kDeleteOptions[] = {&from, &count};

Status fill(const MethodOptionValues &values, MethodParameters &p, bool del)
{
    p.selectedTab = MethodTab::InsertDelete;
    InsertDeleteParameters &d = p.insertDelete;
    d.optDelete = del;
    if (Status taken = values.takeText(text, fieldRule::nameText, d.txtInsText); !taken)
        return taken;
    values.take(position, d.txtInsCharPos);
    values.take(from, d.txtDelFromChar);
    values.take(count, d.txtDelNoOfChars);
    return Status::success();
}

Status fillInsert(const MethodOptionValues &values, MethodParameters &p, const ProgramSettings &)
{
    return fill(values, p, false);
}

Status fillDelete(const MethodOptionValues &values, MethodParameters &p, const ProgramSettings &)
{
    return fill(values, p, true);
}

} // namespace

const MethodOptionBlock insertOptions{"insert", kInsertOptions, fillInsert};
const MethodOptionBlock deleteOptions{"delete", kDeleteOptions, fillDelete};

} // namespace corvane::cli
