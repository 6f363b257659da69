#pragma once

namespace corvane {

// The points a write that replaces a file passes (its copy made, the names exchanged, ...),
// named so that a test can act at exactly one of them: end the process there as a crash would,
// or change the file system under the write. The programs people run set no hook.
using StepHook = void (*)(const char *step);
void setStepHook(StepHook hook);
void passStep(const char *step);

} // namespace corvane
