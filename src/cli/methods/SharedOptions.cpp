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
const MethodOption companionsOption{
    "companions", nullptr,
    "Renamed files take their companions along: sidecars (.xmp, ...) and a raw file's JPEG."};
const MethodOption companionExtensionsOption{
    "companion-extensions", "LIST",
    "The extensions of companion files, separated by \",\" (default "
    "xmp,thm,aae,pp3,dop,on1,jpg,jpeg)."};

} // namespace corvane::cli
