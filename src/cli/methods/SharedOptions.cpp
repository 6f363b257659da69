#include "methods/SharedOptions.h"

namespace corvane::cli {

const MethodOption stepOption{"step", "TEXT",
                              "Step of the sequence or of the date (Increment by)."};
const MethodOption decrementOption{"decrement", nullptr, "Count down instead of up."};
const MethodOption resetEachFolderOption{"reset-each-folder", nullptr,
                                         "Start the sequence or date again in every folder."};
const MethodOption prefixOption{"prefix", "TEXT", "Text before the name or the date."};
const MethodOption suffixOption{"suffix", "TEXT", "Text after the name or the date."};
const MethodOption numberRepeatsOption{
    "number-repeats", nullptr,
    "New names that repeat in one folder get \" (2)\", \" (3)\", ... before the extension."};

} // namespace corvane::cli
