#include "engine/StepSummary.h"

#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "engine/MethodUnit.h"

namespace corvane {

QString stepSummary(const MethodParameters &step)
{
    return methodUnit(step.selectedTab).summary(step);
}

} // namespace corvane
