#pragma once

#include "common/Result.h"
#include "engine/CFiles.h"
#include "engine/RenameCheck.h"

#include <QString>
#include <QStringList>

namespace corvane {

class FileGrid;
struct ProgramSettings;

// Files that travel with a photo: an editor's sidecar (IMG_1.xmp, or IMG_1.CR2.xmp as some
// editors name it), a camera's thumbnail, the JPEG a camera writes beside its raw file. When the
// photo is renamed they take its new name with their own extension, so the editor does not lose
// its edits.

// xmp, thm, aae, pp3, dop, on1, and jpg and jpeg, which follow only a raw file.
QStringList defaultCompanionExtensions();
// "xmp, thm;aae" as lower-case extensions without their dots; an entry holding a character a
// name cannot hold, or a dot inside, is refused.
Result<QStringList> parseCompanionExtensions(const QString &text);
// The settings' list; a list the file spoils gives the usual one.
QStringList companionExtensionsOf(const ProgramSettings &settings);
// The list as the settings file and the preferences keep it: "xmp,thm,aae".
QString companionExtensionsText(const QStringList &extensions);

// Appends a record, marked Companion, for every companion of a record whose name changes: a
// file in the record's folder named like the record's item (its base name, or its whole name)
// plus a companion extension, that no record renames by its own row. Its row is the record's
// row, so what the check finds shows there. A companion follows the first record that claims
// it. Returns how many were added.
int addCompanionRecords(CFiles &records, const FileGrid &grid, const QStringList &extensions);

// Shows the companions in their rows' tooltips ("IMG_1.xmp -> Beach.xmp"), with what the check
// found for each (problems[i] for records[i]); a row whose companion has a problem is marked as
// a row with one of its own is.
void showCompanions(FileGrid &grid, std::span<const CFile> records, const RenameProblems &problems);
// The status bar's words after "Done.": " 3 companion file(s) follow."; empty for none.
QString companionCountText(int count);

// How many of the records are companions.
int companionCount(std::span<const CFile> records);
// After the new name of the record at index primary changed (typed over in the grid), its
// companions take it again.
void followNewName(std::span<CFile> records, size_t primary);

// The companion records of the record at index primary (0-based), which follow it.
std::vector<size_t> companionsOf(std::span<const CFile> records, size_t primary);

} // namespace corvane
