#include "engine/MethodParameters.h"

#include "engine/MethodTable.h"
#include "engine/MethodUnit.h"

namespace corvane {

void resetMethod(MethodParameters &parameters, MethodTab tab, const ProgramSettings &settings)
{
    methodUnit(tab).reset(parameters, settings);
}

MethodParameters defaultMethodParameters(const ProgramSettings &settings)
{
    MethodParameters parameters;
    for (const MethodUnit *unit : methodUnits())
        unit->reset(parameters, settings);
    return parameters;
}

} // namespace corvane
