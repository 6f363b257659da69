#include "engine/MethodParameters.h"

#include <algorithm>

namespace corvane {

bool runsAsSteps(const MethodParameters &parameters)
{
    return std::any_of(parameters.steps.begin(), parameters.steps.end(),
                       [](const RenameStep &step) { return step.enabled; });
}

std::vector<const MethodParameters *> batchSteps(const MethodParameters &parameters)
{
    std::vector<const MethodParameters *> steps;
    for (const RenameStep &step : parameters.steps) {
        if (step.enabled)
            steps.push_back(&step.parameters);
    }
    if (steps.empty())
        steps.push_back(&parameters);
    return steps;
}

std::vector<MethodParameters *> batchSteps(MethodParameters &parameters)
{
    std::vector<MethodParameters *> steps;
    for (RenameStep &step : parameters.steps) {
        if (step.enabled)
            steps.push_back(&step.parameters);
    }
    if (steps.empty())
        steps.push_back(&parameters);
    return steps;
}

QString stepPrefix(int number, MethodTab tab)
{
    return QStringLiteral("Step %1 (%2): ").arg(number).arg(tabCaption(tab));
}

} // namespace corvane
