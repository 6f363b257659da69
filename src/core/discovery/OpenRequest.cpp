#include "discovery/OpenRequest.h"

#include "common/NameBytes.h"
#include "common/Translations.h"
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
    OpenRequestRun run(paths);
    run.runToEnd();
    return run.request();
}

OpenRequestRun::OpenRequestRun(QStringList paths)
    : m_paths(std::move(paths)), m_done(m_paths.isEmpty())
{
}

void OpenRequestRun::run(QDeadlineTimer deadline)
{
    while (!m_done) {
        if (m_cancelled) {
            m_request = OpenRequest{};
            m_done = true;
            return;
        }
        if (m_next >= m_paths.size()) {
            classify();
            m_done = true;
            return;
        }
        const QString &path = m_paths[m_next++];
        if (!path.isEmpty()) {
            if (const std::optional<GivenPath> given = existingPath(path))
                m_found.push_back({given->info.absoluteFilePath(), given->info.absolutePath(),
                                   given->info.fileName(), given->isFolder});
            else
                m_request.missing.append(path);
        }
        if (m_next < m_paths.size() && deadline.hasExpired())
            return;
    }
}

void OpenRequestRun::classify()
{
    OpenRequest &request = m_request;
    if (m_found.empty())
        return;
    if (m_found.size() == 1 && m_found.front().isFolder) {
        request.kind = OpenRequest::Kind::Folder;
        request.folder = m_found.front().path;
        return;
    }
    const QString firstFolder = m_found.front().folder;
    const bool filesOfOneFolder =
        std::all_of(m_found.begin(), m_found.end(), [&firstFolder](const Found &given) {
            return !given.isFolder && given.folder == firstFolder;
        });
    request.folder = firstFolder;
    if (filesOfOneFolder) {
        request.kind = OpenRequest::Kind::Folder;
        for (const Found &given : m_found)
            request.names.append(given.name);
        return;
    }
    request.kind = OpenRequest::Kind::Items;
    for (const Found &given : m_found)
        request.items.append(given.path);
}

CommandOutcome OpenRequestRun::commandOutcome() const
{
    CommandOutcome outcome;
    outcome.ran = m_request.kind != OpenRequest::Kind::Nothing;
    outcome.message = missingPathsMessage(m_request);
    return outcome;
}

std::optional<UserMessage> missingPathsMessage(const OpenRequest &request)
{
    if (request.missing.isEmpty())
        return std::nullopt;
    QStringList lines;
    for (const QString &path : request.missing)
        lines.append(path + QStringLiteral(": No such file or folder"));
    return UserMessage{failureMessage(shownText(QT_TRANSLATE_NOOP("corvane", "Unable to open.")),
                                      lines.join(QStringLiteral("\r\n"))),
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
    return m_done ? shownText(QT_TRANSLATE_NOOP("corvane", "Done")) : QString();
}

QString RequestedItemsListing::filesText() const
{
    const int count = m_grid.rows();
    return count > 0
               ? QString::number(count) + shownText(QT_TRANSLATE_NOOP("corvane", " file(s) found"))
               : shownText(QT_TRANSLATE_NOOP("corvane", "No file found"));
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
