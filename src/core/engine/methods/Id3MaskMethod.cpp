#include "engine/methods/Id3MaskMethod.h"

#include "common/SpaceTrim.h"
#include "common/Translations.h"
#include "discovery/FileGrid.h"
#include "engine/MissingData.h"
#include "engine/methods/Id3MaskNames.h"

#include <optional>

namespace corvane {

Status GenerateId3MaskNames(MethodContext &context, const QString &mask,
                            const Id3MaskNames *readAlready, const QString &missing)
{
    if (withoutOuterSpaces(mask).isEmpty())
        return methodRefusal(
            shownText(QT_TRANSLATE_NOOP("corvane", "ID3 Mask String must be entered.")));

    const FileGrid &grid = context.grid;
    std::optional<Id3MaskNames> readHere;
    if (!readAlready || !readAlready->covers(grid, mask)) {
        readHere.emplace(grid, mask);
        readHere->readToEnd();
        readAlready = &*readHere;
    }
    context.beginRun();
    size_t next = 0;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (!grid.isChecked(r))
            continue;
        // Whether the tags are read is a matter of the file on disk, not of an earlier step's
        // name for it.
        if (!Id3MaskNames::readsTags(grid.row(r).extension)) {
            context.addRecord(r, context.row(r).fileName);
            continue;
        }
        const size_t i = next++;
        const QString &lacks = readAlready->missing(i);
        if (lacks.isEmpty())
            context.addRecord(r, readAlready->name(i));
        else if (stopsPreview(missing))
            return context.fail(missingStopDescription(grid.row(r).fileName, lacks));
        else
            context.addUnchanged(r, lacks);
    }
    return Status::success();
}

} // namespace corvane
