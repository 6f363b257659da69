#pragma once

#include "engine/CFile.h"

#include <span>

namespace corvane {

class FolderLookup;

// Where records of one folder would get the same new name, the later ones get " (2)",
// " (3)", ... before the extension ("a.txt", "a (2).txt"), skipping numbers that would give a
// name another record of the folder already gets. A folder that folds case takes names that
// differ in case only for one.
void numberRepeats(std::span<CFile> records, FolderLookup &folders);

// The name with " (n)" before its extension (the text after its last "."; a name that only
// starts with "." has none).
QString repeatName(const QString &name, int n);

} // namespace corvane
