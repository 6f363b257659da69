#pragma once

#include "CommandEntry.h"

namespace corvane::cli {

// corvane-cli edit [LISTING] [--yes] (DIR | --files-from FILE)
//
// The ticked rows' names go to a file that $VISUAL (else $EDITOR, else "editor") opens; the
// names read back become a List step: its plan is printed as preview prints it, and applied
// when the user answers yes (or --yes is given).
extern const CommandEntry editCommand;

} // namespace corvane::cli
