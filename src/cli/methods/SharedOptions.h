#pragma once

#include "MethodOptions.h"

namespace corvane::cli {

// Options that more than one method takes, each one entry so --help lists it once.
extern const MethodOption stepOption;
extern const MethodOption decrementOption;
extern const MethodOption resetEachFolderOption;
extern const MethodOption prefixOption;
extern const MethodOption suffixOption;
// What a method does where a file lacks its data (date --source taken, id3-mask).
extern const MethodOption missingOption;
// The field takes the list item that the typed word names: "use-modified", "keep" or "stop".
Status takeMissing(const MethodOptionValues &values, const QStringList &items, QString &field);
// Taken by every method, whatever its block lists.
extern const MethodOption numberRepeatsOption;
extern const MethodOption companionsOption;
extern const MethodOption companionExtensionsOption;

} // namespace corvane::cli
