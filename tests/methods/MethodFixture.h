#pragma once

#include "discovery/FileGrid.h"
#include "engine/CFiles.h"
#include "engine/MethodContext.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "settings/ProgramSettings.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

// Readable names in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace corvane::test {

// One grid row as a test states it; the extension defaults to the text after the name's
// last dot, as a listing fills it.
struct Row
{
    QString name;
    bool checked = true;
    QString location = QStringLiteral("/data");
    std::optional<QString> extension = std::nullopt;
};

inline GridRow makeGridRow(const Row &row)
{
    GridRow grid;
    grid.fileName = row.name;
    grid.check = row.checked ? GridRow::Check::Checked : GridRow::Check::Unchecked;
    grid.location = row.location;
    if (row.extension) {
        grid.extension = *row.extension;
    } else {
        const qsizetype dot = row.name.lastIndexOf(QLatin1Char('.'));
        grid.extension = dot < 0 ? QString() : row.name.mid(dot + 1);
    }
    return grid;
}

// A grid, the settings, the parameter record and the session's records, wired into the
// context a method runs with.
class MethodFixture : public ::testing::Test
{
protected:
    void setRows(const std::vector<Row> &rows)
    {
        grid.clear();
        for (const Row &row : rows)
            grid.appendRow(makeGridRow(row));
    }

    // Leaves a record and a message behind, as an earlier run would, so a test can see
    // whether a method touched the records and what it said.
    void seedEarlierRun()
    {
        records = CFiles();
        records.Add(CFile{QStringLiteral("old.txt"), QStringLiteral("older.txt"), 7, {}});
        errorText = QStringLiteral("earlier");
    }
    // Refused without a word of its own, and the earlier records left as they were.
    bool refusedSilentlySinceEarlierRun() const
    {
        return records.Count() == 1 && records.Item(1).RowLocation == 7 && errorText.isEmpty();
    }
    // Keeps what a method run said, as the preview would show it, and passes its outcome on.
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
    QList<int> recordRows() const
    {
        QList<int> rows;
        for (const CFile &record : records)
            rows << record.RowLocation;
        return rows;
    }

    static QString failureHead()
    {
        return QStringLiteral("Unable to generate new file name.\r\n\r\n");
    }
    // The failure message of the contract, with a description after the fixed head.
    bool failedWithDescription() const
    {
        return errorText.startsWith(failureHead()) && errorText.size() > failureHead().size();
    }

    FileGrid grid;
    ProgramSettings settings;
    MethodParameters parameters = defaultMethodParameters(settings);
    CFiles records;
    // What the last run said when it failed.
    QString errorText;
    MethodContext context{grid, settings, parameters, records};
};

} // namespace corvane::test
