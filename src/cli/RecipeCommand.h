#pragma once

#include "CommandEntry.h"

namespace corvane::cli {

// corvane-cli recipe list [--json] | show NAME | delete NAME
// corvane-cli recipe save NAME (--recipe FILE | METHOD [--then METHOD]...)
extern const CommandEntry recipeListCommand;
extern const CommandEntry recipeShowCommand;
extern const CommandEntry recipeSaveCommand;
extern const CommandEntry recipeDeleteCommand;

} // namespace corvane::cli
