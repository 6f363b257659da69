#include "engine/MethodParameters.h"

#include "engine/MethodTable.h"
#include "engine/MethodUnit.h"

namespace corvane {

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
    return parameters;
}

} // namespace corvane
