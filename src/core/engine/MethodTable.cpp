#include "engine/MethodTable.h"

#include "engine/Companions.h"
#include "engine/MethodParameters.h"
#include "engine/MethodUnit.h"
#include "settings/ProgramSettings.h"

namespace corvane {

#define CORVANE_DECLARE_UNIT(tab, unit) extern const MethodUnit unit;
CORVANE_METHODS(CORVANE_DECLARE_UNIT)
#undef CORVANE_DECLARE_UNIT

namespace {

const MethodUnit *const kUnits[] = {
#define CORVANE_UNIT_ADDRESS(tab, unit) &unit,
    CORVANE_METHODS(CORVANE_UNIT_ADDRESS)
#undef CORVANE_UNIT_ADDRESS
};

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
    const MethodUnit &unit = methodUnit(tab);
    if (!unit.resetKeepsFields)
        resetFields(parameters, unit.fields, settings, today);
}

MethodParameters defaultMethodParameters(const ProgramSettings &settings, QDate today)
{
    MethodParameters parameters;
    for (const MethodUnit *unit : methodUnits())
        resetFields(parameters, unit->fields, settings, today);
    parameters.companionExtensions = companionExtensionsOf(settings);
    return parameters;
}

} // namespace corvane
