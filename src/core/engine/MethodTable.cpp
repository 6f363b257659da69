#include "engine/MethodTable.h"

#include "engine/Companions.h"
#include "engine/MethodParameters.h"
#include "engine/MethodUnit.h"
#include "engine/methods/AlphaNumericMethod.h"
#include "engine/methods/DateMethod.h"
#include "engine/methods/GeneralMethod.h"
#include "engine/methods/Id3TagMethod.h"
#include "engine/methods/InsertDeleteMethod.h"
#include "engine/methods/ListMethod.h"
#include "engine/methods/PrefixSuffixMethod.h"
#include "engine/methods/ReplaceRemoveMethod.h"
#include "settings/ProgramSettings.h"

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

std::span<const MethodField> methodFields(MethodTab tab)
{
    return methodUnit(tab).fields;
}

const MethodField *findMethodField(MethodTab tab, QLatin1StringView objectName)
{
    for (const MethodField &field : methodFields(tab)) {
        if (objectName == QLatin1StringView(field.objectName))
            return &field;
    }
    return nullptr;
}

const MethodField *findMethodOption(MethodTab tab, QLatin1StringView option)
{
    for (const MethodField &field : methodFields(tab)) {
        if (field.option != nullptr && option == QLatin1StringView(field.option))
            return &field;
    }
    return nullptr;
}

void resetMethod(MethodParameters &parameters, MethodTab tab, const ProgramSettings &settings,
                 QDate today)
{
    methodUnit(tab).reset(parameters, settings, today);
}

MethodParameters defaultMethodParameters(const ProgramSettings &settings, QDate today)
{
    MethodParameters parameters;
    for (const MethodUnit *unit : methodUnits())
        unit->reset(parameters, settings, today);
    parameters.companionExtensions = companionExtensionsOf(settings);
    return parameters;
}

} // namespace corvane
