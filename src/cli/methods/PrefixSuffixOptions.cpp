#include "methods/PrefixSuffixOptions.h"

#include "methods/SharedOptions.h"

namespace corvane::cli {

namespace {

const MethodOption *const kOptions[] = {&prefixOption, &suffixOption};

Status fill(const MethodOptionValues &values, MethodParameters &p, const ProgramSettings &)
{
    p.selectedTab = MethodTab::PrefixSuffix;
    if (Status taken =
            values.takeText(prefixOption, InputRule::FileNameText, p.prefixSuffix.txtPrefix);
        !taken)
        return taken;
    return values.takeText(suffixOption, InputRule::FileNameText, p.prefixSuffix.txtSuffix);
}

} // namespace

const MethodOptionBlock prefixSuffixOptions{"prefix-suffix", kOptions, fill};

} // namespace corvane::cli
