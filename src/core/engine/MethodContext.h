#pragma once

#include "engine/CFiles.h"

#include <QString>

namespace corvane {

class FileGrid;
struct GridRow;
struct MethodParameters;
struct ProgramSettings;

// What a rename method works with: the grid rows it reads, the settings and parameter
// controls, and the session's record list and error text that it fills. Every method keeps
// one contract: it may refuse its parameters first (returning false without touching the
// records); otherwise it clears the error text, resets the records, walks the checked rows
// top to bottom adding one record per row, and on a failure stops with fail().
struct MethodContext
{
    const FileGrid &grid;
    const ProgramSettings &settings;
    const MethodParameters &parameters;
    CFiles &renameRecords;
    QString &methodErrorText;

    // Replaces the records with a new, empty list.
    void resetRenameRecords() { renameRecords = CFiles(); }
    // Clears the error text and the records: the start of every run that accepts its parameters.
    void beginRun();
    // Appends the record of row r (1-based) with its new name; the row's name and folder
    // are taken from the grid.
    bool addRecord(int r, const QString &newName);
    // Appends the record of a row the method could make no name for, with the reason: the row
    // keeps its name and fails, and the run goes on with the other rows.
    bool addFailedRecord(int r, const QString &reason);
    // Sets "Unable to generate new file name." with the description and returns false.
    bool fail(const QString &description);
};

// A row's base name: the name before its last "." when the row has an extension, else the whole
// name.
QString baseName(const GridRow &row);
// base + "." + extension, or base alone when the extension is empty.
QString withExtension(const QString &base, const QString &extension);

} // namespace corvane
