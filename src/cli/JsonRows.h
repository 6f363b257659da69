#pragma once

#include "common/JsonObject.h"
#include "discovery/ModifiedTimeText.h"

#include <QString>
#include <QStringList>

namespace corvane {
class FileGrid;
struct CFile;
struct ApplyOutcome;
struct RenameResult;
} // namespace corvane

namespace corvane::cli {

// The machine form of list, preview and apply: one JSON object per row, with full paths, sizes
// in bytes and times in ISO 8601 with their offset from UTC.
class JsonRows
{
public:
    // {"row", "path", "name", "location", "kind", "size", "type", "modified", "extension",
    //  "ticked"}; size and modified are null where the row has none.
    JsonObject listed(const FileGrid &grid, int row);
    // The same for a row the output numbers otherwise, as a streamed listing does.
    JsonObject listed(const FileGrid &grid, int row, int number, bool ticked);
    // {"row", "path", "newPath", "name", "newName", "problems", "warnings"}
    static JsonObject previewed(const CFile &record, const QStringList &problems,
                                const QStringList &warnings);
    // {"row", "path", "newPath", "name", "newName", "result": "ok" or "error", "error"}
    static JsonObject renamed(const RenameResult &result);
    // {"summary", "renamed", "failed", "interrupted", "renameCount"}: the last line of an apply.
    static JsonObject applied(const ApplyOutcome &outcome, bool interrupted, int renameCount);

private:
    ModifiedTimeText m_times;
};

} // namespace corvane::cli
