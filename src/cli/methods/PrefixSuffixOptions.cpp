#include "methods/PrefixSuffixOptions.h"

#include "methods/SharedOptions.h"

namespace corvane::cli {

namespace {

const MethodOption *const kOptions[] = {&prefixOption, &suffixOption};

Status fill(const MethodOptionValues &values, MethodParameters &p, const ProgramSettings &)
{
    p.selectedTab = MethodTab::PrefixSuffix;
    values.take(prefixOption, p.prefixSuffix.txtPrefix);
    values.take(suffixOption, p.prefixSuffix.txtSuffix);
    return Status::success();
}

} // namespace

const MethodOptionBlock prefixSuffixOptions{"prefix-suffix", kOptions, fill};

} // namespace corvane::cli
