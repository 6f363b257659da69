#include "engine/MethodTable.h"

#include "engine/MethodParameters.h"

namespace corvane {

namespace {

const MethodUnit *const kUnits[] = {&alphaNumericMethod, &insertDeleteMethod, &replaceRemoveMethod,
                                    &prefixSuffixMethod, &dateMethod,         &generalMethod,
                                    &id3TagMethod,       &listMethod};
static_assert(std::size(kUnits) == kMethodTabCount);

} // namespace

std::span<const MethodUnit *const> methodUnits()
{
    return kUnits;
}

const MethodUnit &methodUnit(MethodTab tab)
{
    const MethodUnit &unit = *kUnits[static_cast<int>(tab)];
    Q_ASSERT(unit.tab == tab);
    return unit;
}

QString tabKey(MethodTab tab)
{
    return QString::fromLatin1(methodUnit(tab).key);
}

QString tabCaption(MethodTab tab)
{
    return QString::fromLatin1(methodUnit(tab).caption);
}

} // namespace corvane
