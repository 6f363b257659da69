#pragma once

#include "discovery/FileGrid.h"
#include "engine/CFiles.h"
#include "engine/MethodContext.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "settings/ProgramSettings.h"

#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

namespace corvane::test {

struct RowSpec
{
    QString name;
    bool checked = true;
    QString folder = "/data";
};

inline GridRow makeRow(const RowSpec &wanted)
{
    GridRow row;
    row.fileName = wanted.name;
    const qsizetype dot = wanted.name.lastIndexOf('.');
    row.extension = dot < 0 ? QString() : wanted.name.mid(dot + 1);
    row.location = wanted.folder;
    row.check = wanted.checked ? GridRow::Check::Checked : GridRow::Check::Unchecked;
    return row;
}

inline std::unique_ptr<FileGrid> makeGrid(const std::vector<RowSpec> &rows)
{
    auto grid = std::make_unique<FileGrid>();
    for (const RowSpec &wanted : rows)
        grid->appendRow(makeRow(wanted));
    return grid;
}

// n checked rows named f1.txt ... fn.txt in one folder.
inline std::unique_ptr<FileGrid> makeNumberedGrid(int n)
{
    std::vector<RowSpec> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({QString("f%1.txt").arg(i)});
    return makeGrid(rows);
}

// A method run outside any session: the records and error text it leaves.
struct MethodRun
{
    const FileGrid &grid;
    ProgramSettings settings;
    MethodParameters parameters = defaultMethodParameters(ProgramSettings{});
    CFiles records;
    // What the last run said when it failed.
    QString errorText;

    explicit MethodRun(const FileGrid &g) : grid(g) {}

    MethodContext context() { return MethodContext{grid, settings, parameters, records}; }
    // Keeps what a method run said and passes its outcome on.
    Status ran(Status status)
    {
        errorText = status.error();
        return status;
    }

    QStringList newNames() const
    {
        QStringList names;
        for (const CFile &record : records)
            names << record.NewFile;
        return names;
    }
};

} // namespace corvane::test
