#include "discovery/OpenRequest.h"

#include "common/NameBytes.h"
#include "discovery/FileGrid.h"
#include "discovery/PathRows.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

namespace corvane {

namespace {

// A given path, looked up by its own bytes: a name that is not UTF-8 (an old disk's Latin-1
// folder) comes in escaped and is found as it is on disk.
struct GivenPath
{
    QFileInfo info; // for the path's parts only; its own look at the disk would miss such names
    bool isFolder = false;
};

std::optional<GivenPath> existingPath(const QString &path)
{
    GivenPath given{QFileInfo(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))};
    struct stat status;
    if (::stat(nameToBytes(given.info.absoluteFilePath()).constData(), &status) != 0)
        return std::nullopt;
    given.isFolder = S_ISDIR(status.st_mode);
    return given;
}

} // namespace

OpenRequest openRequestFor(const QStringList &paths)
{
    OpenRequest request;
    std::vector<GivenPath> existing;
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        if (std::optional<GivenPath> given = existingPath(path))
            existing.push_back(std::move(*given));
        else
            request.missing.append(path);
    }
    if (existing.empty())
        return request;

    if (existing.size() == 1 && existing.front().isFolder) {
        request.kind = OpenRequest::Kind::Folder;
        request.folder = existing.front().info.absoluteFilePath();
        return request;
    }
    const QString firstFolder = existing.front().info.absolutePath();
    const bool filesOfOneFolder =
        std::all_of(existing.begin(), existing.end(), [&firstFolder](const GivenPath &given) {
            return !given.isFolder && given.info.absolutePath() == firstFolder;
        });
    if (filesOfOneFolder) {
        request.kind = OpenRequest::Kind::Folder;
        request.folder = firstFolder;
        for (const GivenPath &given : existing)
            request.names.append(given.info.fileName());
        return request;
    }
    request.kind = OpenRequest::Kind::Items;
    request.folder = firstFolder;
    for (const GivenPath &given : existing)
        request.items.append(given.info.absoluteFilePath());
    return request;
}

std::optional<UserMessage> missingPathsMessage(const OpenRequest &request)
{
    if (request.missing.isEmpty())
        return std::nullopt;
    QStringList lines;
    for (const QString &path : request.missing)
        lines.append(path + QStringLiteral(": No such file or folder"));
    return UserMessage{
        failureMessage(QStringLiteral("Unable to open."), lines.join(QStringLiteral("\r\n"))),
        MessageIcon::Warning};
}

RequestedItemsListing::RequestedItemsListing(FileGrid &grid, const OpenRequest &request,
                                             FileTypeNames &typeNames)
    : m_grid(grid), m_request(request), m_typeNames(typeNames)
{
}

void RequestedItemsListing::run(QDeadlineTimer deadline)
{
    if (m_done)
        return;
    if (!m_started) {
        m_started = true;
        m_grid.clear();
    }
    const QString workingFolder = QDir::currentPath();
    std::vector<GridRow> rows;
    while (m_next < size_t(m_request.items.size()) && !m_cancelled) {
        // The paths were found a moment ago; one gone since then is left out, not the whole
        // list.
        PathRows made = rowsForPaths(QStringList{m_request.items[qsizetype(m_next)]}, workingFolder,
                                     true, &m_typeNames);
        std::move(made.rows.begin(), made.rows.end(), std::back_inserter(rows));
        ++m_next;
        if (deadline.hasExpired())
            break;
    }
    m_grid.appendRows(std::move(rows));
    m_done = m_cancelled || m_next >= size_t(m_request.items.size());
}

QString RequestedItemsListing::messageText() const
{
    return m_done ? QStringLiteral("Done") : QString();
}

QString RequestedItemsListing::filesText() const
{
    const int count = m_grid.rows();
    return count > 0 ? QString::number(count) + QStringLiteral(" file(s) found")
                     : QStringLiteral("No file found");
}

CommandOutcome RequestedItemsListing::commandOutcome() const
{
    CommandOutcome outcome;
    outcome.statusTexts = {messageText()};
    outcome.filesText = filesText();
    return outcome;
}

QString listRequestedItems(FileGrid &grid, const OpenRequest &request, FileTypeNames &typeNames)
{
    RequestedItemsListing listing(grid, request, typeNames);
    listing.runToEnd();
    return listing.filesText();
}

int tickOnly(FileGrid &grid, const QString &folder, const QStringList &names)
{
    const QSet<QString> wanted(names.begin(), names.end());
    const QString location = QDir::cleanPath(folder);
    int ticked = 0;
    for (int r = 1; r <= grid.rows(); ++r) {
        const GridRow &row = grid.row(r);
        const bool tick = row.location == location && wanted.contains(row.fileName);
        grid.setCheck(r, tick ? GridRow::Check::Checked : GridRow::Check::Unchecked);
        ticked += tick ? 1 : 0;
    }
    return ticked;
}

} // namespace corvane
