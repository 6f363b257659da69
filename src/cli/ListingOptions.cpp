#include "ListingOptions.h"

#include "RowList.h"
#include "discovery/FileGrid.h"
#include "discovery/FolderListing.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

struct SortRequest
{
    int column = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
};

Result<SortRequest> sortRequest(const QString &text)
{
    static const std::map<QString, int> columns = {{u"name"_s, FileGrid::FileName},
                                                   {u"size"_s, FileGrid::Size},
                                                   {u"type"_s, FileGrid::Type},
                                                   {u"modified"_s, FileGrid::Modified},
                                                   {u"location"_s, FileGrid::Location}};
    SortRequest request;
    QString name = text;
    if (name.endsWith(u":desc"_s)) {
        name.chop(5);
        request.order = Qt::DescendingOrder;
    }
    const auto found = columns.find(name);
    if (found == columns.end()) {
        return Result<SortRequest>::failure(
            u"invalid --sort \"%1\": expected name, size, type, modified or location, "
            "optionally followed by :desc"_s.arg(text));
    }
    request.column = found->second;
    return Result<SortRequest>::success(request);
}

} // namespace

void addListingOptions(CommandParser &parser)
{
    QCommandLineParser &options = parser.options();
    options.addOption(QCommandLineOption(u"folders"_s, u"List subfolders instead of files."_s));
    options.addOption(QCommandLineOption(u"recurse"_s, u"Include the whole subfolder tree."_s));
    options.addOption(QCommandLineOption(u"hidden"_s, u"Include hidden items."_s));
    options.addOption(
        QCommandLineOption(u"filter"_s, u"Wildcard patterns, separated by \";\"."_s, u"TEXT"_s));
    options.addOption(QCommandLineOption(
        u"rows"_s, u"Tick only these rows (1-based, in listing order), e.g. 1,3-5,9."_s,
        u"LIST"_s));
    options.addOption(QCommandLineOption(
        u"sort"_s, u"Sort by name, size, type, modified or location; \":desc\" reverses."_s,
        u"COLUMN"_s));
}

Result<QString> listFolder(const CommandParser &parser, const QString &folder, FileGrid &grid,
                           Cells cells)
{
    using Listed = Result<QString>;
    const QCommandLineParser &options = parser.options();

    SortRequest sort;
    if (options.isSet(u"sort"_s)) {
        const Result<SortRequest> request = sortRequest(options.value(u"sort"_s));
        if (!request)
            return Listed::failure(request.error());
        sort = request.value();
    }
    RowList rows;
    if (options.isSet(u"rows"_s)) {
        rows = RowList::parse(options.value(u"rows"_s));
        if (!rows.ok())
            return Listed::failure(rows.error());
    }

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
    search.fileDetails = cells == Cells::All || sort.column == FileGrid::Size ||
                         sort.column == FileGrid::Type || sort.column == FileGrid::Modified;
    FolderListing listing(search);
    listing.runToEnd(grid);
    if (!listing.status().ok())
        return Listed::failure(u"cannot list \"%1\": %2"_s.arg(folder, listing.status().error()));

    if (sort.column >= 0)
        grid.sortByColumn(sort.column, sort.order);
    if (options.isSet(u"rows"_s)) {
        for (int r = 1; r <= grid.rows(); ++r)
            grid.setCheck(r,
                          rows.contains(r) ? GridRow::Check::Checked : GridRow::Check::Unchecked);
    }
    return Listed::success(currentFolder);
}

} // namespace corvane::cli
