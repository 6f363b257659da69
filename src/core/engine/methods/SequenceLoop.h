#pragma once

#include "common/Result.h"
#include "common/Status.h"
#include "discovery/FileGrid.h"
#include "engine/MethodContext.h"
#include "engine/MethodParameters.h"

#include <QString>

#include <utility>

namespace corvane {

// The row walk of every method that hands out a sequence of values (numbers, letters, dates):
// each checked row, top to bottom, takes the next value. The value restarts at first in every
// folder when the tab asks for it, and moves on only when a further checked row takes it, so a
// run never fails for a value that no row uses.
//   advance(const Value &) -> Result<Value>: the value after the current one.
//   name(const GridRow &, const Value &) -> Result<QString>: the row's new name.
// Either failure stops the run with its description.
template <typename Value, typename Advance, typename Name>
Status walkSequence(MethodContext &context, const Value &first, Advance advance, Name name)
{
    context.beginRun();
    const bool resetOnEachFolder = context.parameters.chkResetOnEachFolder;
    Value value = first;
    bool advanceDue = false;
    QString previousFolder;

    const FileGrid &grid = context.grid;
    for (int r = 1; r <= grid.rows(); ++r) {
        const GridRow &row = context.row(r);
        if (grid.isChecked(r)) {
            if (resetOnEachFolder && row.location != previousFolder) {
                value = first;
                advanceDue = false;
            }
            if (advanceDue) {
                Result<Value> next = advance(std::as_const(value));
                if (!next)
                    return context.fail(next.error());
                value = std::move(next.value());
            }
            const Result<QString> newName = name(row, std::as_const(value));
            if (!newName)
                return context.fail(newName.error());
            if (!context.addRecord(r, newName.value()))
                return context.fail(QStringLiteral("Out of memory"));
            advanceDue = true;
        }
        previousFolder = row.location;
    }
    return Status::success();
}

} // namespace corvane
