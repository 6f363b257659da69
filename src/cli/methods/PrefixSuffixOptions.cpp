#include "methods/PrefixSuffixOptions.h"

#include "engine/FieldRules.h"
#include "methods/SharedOptions.h"

namespace corvane::cli {

namespace {

const MethodOption *const kOptions[] = {&prefixOption, &suffixOption};

Status fill(const MethodOptionValues &values, MethodParameters &p, const ProgramSettings &)
{
    p.selectedTab = MethodTab::PrefixSuffix;
    if (Status taken = values.takeText(prefixOption, fieldRule::nameText, p.prefixSuffix.txtPrefix);
        !taken)
        return taken;
    return values.takeText(suffixOption, fieldRule::nameText, p.prefixSuffix.txtSuffix);
}

} // namespace

const MethodOptionBlock prefixSuffixOptions{"prefix-suffix", kOptions, fill};

} // namespace corvane::cli
