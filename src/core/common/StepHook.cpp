#include "common/StepHook.h"

#include <atomic>

namespace corvane {

namespace {

std::atomic<StepHook> hookInUse{nullptr};

} // namespace

void setStepHook(StepHook hook)
{
    hookInUse.store(hook, std::memory_order_relaxed);
}

void passStep(const char *step)
{
    if (const StepHook hook = hookInUse.load(std::memory_order_relaxed))
        hook(step);
}

} // namespace corvane
