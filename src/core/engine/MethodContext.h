#pragma once

#include "common/Status.h"
#include "discovery/FileGrid.h"
#include "engine/CFiles.h"

#include <QString>

#include <vector>

namespace corvane {

struct MethodParameters;
struct ProgramSettings;

// What a rename method works with: the grid rows it reads, the settings and parameter
// controls, and the session's record list that it fills. Every method keeps one contract: it
// may refuse its parameters first (with methodRefusal(), without touching the records); otherwise
// it resets the records, walks the checked rows top to bottom adding one record per row, and on a
// failure stops with fail(). A method's failure carries the whole message the user sees.
// A method reads a row's name through row(): in a batch of several steps each step sees the
// names the step before it made, while the file on disk (its path, its times, its tags) stays
// the row's own.
struct MethodContext
{
    MethodContext(const FileGrid &rows, const ProgramSettings &programSettings,
                  const MethodParameters &fields, CFiles &records,
                  const std::vector<QString> *namesBefore = nullptr)
        : grid(rows), settings(programSettings), parameters(fields), renameRecords(records),
          earlierNames(namesBefore)
    {
    }

    const FileGrid &grid;
    const ProgramSettings &settings;
    const MethodParameters &parameters;
    CFiles &renameRecords;
    // By row number, the new names of the step before (empty for a row it did not rename), or
    // nullptr for the first step and a method alone.
    const std::vector<QString> *earlierNames;

    // Row r as the method sees it: the grid's row, with the name (and the extension split from
    // it as a listing splits it) that the step before gave it.
    const GridRow &row(int r) const;
    // Replaces the records with a new, empty list.
    void resetRenameRecords() { renameRecords = CFiles(); }
    // Clears the records: the start of every run that accepts its parameters.
    void beginRun();
    // Appends the record of row r (1-based) with its new name; the row's name and folder
    // are taken from the grid.
    bool addRecord(int r, const QString &newName);
    // Appends the record of a row the method could make no name for, with the reason: the row
    // keeps its name and fails, and the run goes on with the other rows.
    bool addFailedRecord(int r, const QString &reason);
    // The same for a row whose data the method lacks (see MissingData.h): with a new name made
    // from something else, or with the name it has (from the step before) when it is left
    // unchanged.
    bool addMissing(int r, const QString &missing, const QString &newName);
    bool addUnchanged(int r, const QString &missing);
    // "Unable to generate new file name." with the description, as a failure.
    static Status fail(const QString &description);

private:
    mutable GridRow m_stepRow;
};

// A method's refusal of its arguments before it looks at any row: with a message of its own, or
// with none (the preview then says only that no name could be made).
Status methodRefusal(const QString &message = QString());

// A row's base name: the name before its last "." when the row has an extension, else the whole
// name.
QString baseName(const GridRow &row);
// base + "." + extension, or base alone when the extension is empty.
QString withExtension(const QString &base, const QString &extension);

} // namespace corvane
