#include "ListingOptions.h"

#include "CommandRun.h"
#include "RowList.h"
#include "discovery/CaptureTimes.h"
#include "discovery/FileGrid.h"
#include "discovery/FolderListing.h"
#include "discovery/PathList.h"
#include "discovery/PathRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <optional>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

struct SortRequest
{
    int column = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
};

// The columns --sort takes, in the order the grid shows them.
const std::pair<const char16_t *, int> kSortColumns[] = {
    {u"name", FileGrid::FileName},     {u"size", FileGrid::Size},
    {u"type", FileGrid::Type},         {u"modified", FileGrid::Modified},
    {u"location", FileGrid::Location}, {u"taken", FileGrid::Taken}};

QStringList sortChoices()
{
    QStringList choices;
    for (const auto &[name, column] : kSortColumns)
        choices << QString::fromUtf16(name) << QString::fromUtf16(name) + u":desc"_s;
    return choices;
}

Result<SortRequest> sortRequest(const QString &text)
{
    static const std::map<QString, int> columns = [] {
        std::map<QString, int> byName;
        for (const auto &[name, column] : kSortColumns)
            byName.emplace(QString::fromUtf16(name), column);
        return byName;
    }();
    SortRequest request;
    QString name = text;
    if (name.endsWith(u":desc"_s)) {
        name.chop(5);
        request.order = Qt::DescendingOrder;
    }
    const auto found = columns.find(name);
    if (found == columns.end()) {
        return Result<SortRequest>::failure(
            u"invalid --sort \"%1\": expected name, size, type, modified, location or taken, "
            "optionally followed by :desc"_s.arg(text));
    }
    request.column = found->second;
    return Result<SortRequest>::success(request);
}

// Where the rows come from: a folder to list, or a list of paths.
struct RowSource
{
    QString folder;
    QString listFile; // "-": standard input
    PathSeparator separator = PathSeparator::Nul;
};

// A failure here is a usage error: it is about the arguments.
Result<RowSource> rowSource(const CommandParser &parser)
{
    using Source = Result<RowSource>;
    const QCommandLineParser &options = parser.options();
    const QStringList positionals = parser.positionals();
    RowSource source;
    const bool nul = options.isSet(u"files-from"_s);
    const bool lines = options.isSet(u"files-from-lines"_s);
    if (!nul && !lines) {
        if (positionals.size() != 1)
            return Source::failure(u"expected exactly one folder, or --files-from FILE"_s);
        source.folder = positionals.constFirst();
        return Source::success(source);
    }
    if (nul && lines)
        return Source::failure(u"--files-from and --files-from-lines cannot be combined"_s);
    if (!positionals.isEmpty())
        return Source::failure(u"a folder cannot be given together with a list of paths"_s);
    // Options that shape a folder listing have nothing to act on when the rows are named one
    // by one; taking them silently would hide a mistake in a script.
    for (const QString &option : {u"folders"_s, u"recurse"_s, u"hidden"_s, u"filter"_s}) {
        if (options.isSet(option)) {
            return Source::failure(
                u"--%1 applies to a folder listing, not to a list of paths"_s.arg(option));
        }
    }
    source.listFile = options.value(nul ? u"files-from"_s : u"files-from-lines"_s);
    source.separator = nul ? PathSeparator::Nul : PathSeparator::LineFeed;
    return Source::success(source);
}

// The bytes of the list of paths; "-" reads standard input.
Result<QByteArray> readPathList(const QString &listFile)
{
    using Read = Result<QByteArray>;
    QFile file;
    bool opened = false;
    if (listFile == u"-") {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(listFile);
        if (QFileInfo(listFile).isDir())
            return Read::failure(
                u"cannot read the list of paths \"%1\": it is a folder"_s.arg(listFile));
        opened = file.open(QIODevice::ReadOnly);
    }
    QByteArray data;
    if (opened)
        data = file.readAll();
    if (!opened || file.error() != QFileDevice::NoError)
        return Read::failure(
            u"cannot read the list of paths \"%1\": %2"_s.arg(listFile, file.errorString()));
    return Read::success(data);
}

// Lists the folder; gives it as CurrentFolder.
Result<QString> listFolderRows(const QCommandLineParser &options, const QString &folder,
                               FileGrid &grid, bool fileDetails, const RowsListed &streamed)
{
    using Listed = Result<QString>;
    const QFileInfo info(folder);
    if (!info.isDir()) {
        return Listed::failure((info.exists() ? u"cannot list \"%1\": not a folder"_s
                                              : u"cannot list \"%1\": no such folder"_s)
                                   .arg(folder));
    }
    if (!info.isReadable() || !info.isExecutable())
        return Listed::failure(u"cannot list \"%1\": permission denied"_s.arg(folder));
    QString currentFolder = QDir::cleanPath(info.absoluteFilePath());
    if (!currentFolder.endsWith(u'/'))
        currentFolder += u'/';

    SearchOptions search;
    search.folder = currentFolder;
    search.listFolders = options.isSet(u"folders"_s);
    search.includeSubfolders = options.isSet(u"recurse"_s);
    search.recurseAllowed = search.includeSubfolders;
    search.showHidden = options.isSet(u"hidden"_s);
    search.filterText = options.value(u"filter"_s);
    search.fileDetails = fileDetails;
    FolderListing listing(search, grid);
    Drive drive;
    int rowsBefore = 0;
    if (streamed) {
        // Each slice is a few dozen entries; the rows go out, and out of the grid, after each.
        drive.afterSlice = [&] {
            if (!grid.hasDataRows())
                return true;
            const bool goOn = streamed(grid, rowsBefore);
            rowsBefore += grid.rows();
            grid.clear();
            return goOn;
        };
    }
    driveToEnd(listing, drive);
    if (!listing.status().ok())
        return Listed::failure(u"cannot list \"%1\": %2"_s.arg(folder, listing.status().error()));
    return Listed::success(currentFolder);
}

// Makes the rows of the listed paths; gives the working folder as CurrentFolder.
Result<QString> listPathRows(const RowSource &source, FileGrid &grid, bool fileDetails)
{
    using Listed = Result<QString>;
    const Result<QByteArray> data = readPathList(source.listFile);
    if (!data)
        return Listed::failure(data.error());
    QString currentFolder = QDir::currentPath();
    if (!currentFolder.endsWith(u'/'))
        currentFolder += u'/';
    PathRows made =
        rowsForPaths(splitPathList(data.value(), source.separator), currentFolder, fileDetails);
    if (!made.error.isEmpty())
        return Listed::failure(made.error);
    grid.appendRows(std::move(made.rows));
    return Listed::success(currentFolder);
}

} // namespace

void addListingOptions(CommandParser &parser)
{
    parser.addOption(
        QCommandLineOption(u"folders"_s, CommandLine::tr("List subfolders instead of files.")));
    parser.addOption(
        QCommandLineOption(u"recurse"_s, CommandLine::tr("Include the whole subfolder tree.")));
    parser.addOption(QCommandLineOption(u"hidden"_s, CommandLine::tr("Include hidden items.")));
    parser.addOption(QCommandLineOption(
        u"filter"_s, CommandLine::tr("Wildcard patterns, separated by \";\"."), u"TEXT"_s));
    parser.addOption(QCommandLineOption(
        u"rows"_s,
        CommandLine::tr(
            "Tick only these rows (1-based, in listing order after --sort), e.g. 1,3-5,9."),
        u"LIST"_s));
    parser.addOption(
        QCommandLineOption(
            u"sort"_s,
            CommandLine::tr(
                "Sort by name, size, type, modified, location or taken (the capture time); "
                "\":desc\" reverses."),
            u"COLUMN"_s),
        sortChoices());
    parser.addOption(QCommandLineOption(
        u"files-from"_s,
        CommandLine::tr(
            "Take the rows from a list of paths separated by NUL bytes (\"-\": standard input)."),
        u"FILE"_s));
    parser.addOption(QCommandLineOption(
        u"files-from-lines"_s, CommandLine::tr("Take the rows from a list of paths, one per line."),
        u"FILE"_s));
}

Status sortGridBy(FileGrid &grid, const QString &text)
{
    const Result<SortRequest> request = sortRequest(text);
    if (!request)
        return Status::failure(request.error());
    grid.sortByColumn(request.value().column, request.value().order);
    return Status::success();
}

ListedFolder listRows(const CommandParser &parser, FileGrid &grid, Cells cells,
                      const RowsListed &streamed)
{
    const QCommandLineParser &options = parser.options();
    ListedFolder result;

    const Result<RowSource> chosen = rowSource(parser);
    if (!chosen) {
        result.error = chosen.error();
        result.usage = true;
        return result;
    }
    const RowSource &source = chosen.value();
    SortRequest sort;
    if (options.isSet(u"sort"_s)) {
        const Result<SortRequest> request = sortRequest(options.value(u"sort"_s));
        if (!request) {
            result.error = request.error();
            return result;
        }
        sort = request.value();
    }
    RowList rows;
    if (options.isSet(u"rows"_s)) {
        Result<RowList> parsed = RowList::parse(options.value(u"rows"_s));
        if (!parsed) {
            result.error = parsed.error();
            return result;
        }
        rows = std::move(parsed.value());
    }

    // A date from the items' own times reads their modification times from the listing.
    const bool itemTimes = cells == Cells::ForRenaming && options.isSet(u"source"_s) &&
                           options.value(u"source"_s).toLower() != u"fixed"_s;
    const bool fileDetails = cells == Cells::All || itemTimes || sort.column == FileGrid::Size ||
                             sort.column == FileGrid::Type || sort.column == FileGrid::Modified;
    // Sorting and --rows need every row first.
    const bool streams =
        streamed && source.listFile.isNull() && sort.column < 0 && !options.isSet(u"rows"_s);
    const Result<QString> listed = source.listFile.isNull()
                                       ? listFolderRows(options, source.folder, grid, fileDetails,
                                                        streams ? streamed : RowsListed())
                                       : listPathRows(source, grid, fileDetails);
    if (!listed) {
        result.error = listed.error();
        return result;
    }
    result.folder = listed.value();
    result.streamed = streams;

    if (sort.column == FileGrid::Taken)
        readCaptureTimes(grid);
    if (sort.column >= 0)
        grid.sortByColumn(sort.column, sort.order);
    if (options.isSet(u"rows"_s)) {
        // A row that is not there is most likely a script that expected another listing:
        // renaming the rest would rename the wrong items.
        if (const int missing = rows.firstBeyond(grid.rows()); missing > 0) {
            result.error = u"--rows names row %1, but the listing has %2 row(s)"_s.arg(
                QString::number(missing), QString::number(grid.rows()));
            return result;
        }
        for (int r = 1; r <= grid.rows(); ++r)
            grid.setCheck(r,
                          rows.contains(r) ? GridRow::Check::Checked : GridRow::Check::Unchecked);
    }
    return result;
}

} // namespace corvane::cli
