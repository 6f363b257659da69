#include "history/History.h"

#include "common/Translations.h"
#include "discovery/DirectoryReader.h"
#include "execution/BatchPositions.h"
#include "files/ItemPath.h"
#include "settings/ProgramSettings.h"
#include "settings/StateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace corvane::History {

namespace {

const QLatin1String kSuffix(".batch");
constexpr qint64 kTailBytes = 4096;

// The file's first line: the header.
QByteArray firstLine(QFile &file)
{
    QByteArray head;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kTailBytes);
        const qsizetype end = chunk.indexOf('\n');
        if (end >= 0)
            return head + chunk.left(end);
        head += chunk;
    }
    return {};
}

// The last complete line.
QByteArray lastLine(QFile &file)
{
    const qint64 size = file.size();
    const qint64 from = std::max<qint64>(0, size - kTailBytes);
    file.seek(from);
    QByteArray tail = file.read(size - from);
    if (!tail.endsWith('\n'))
        tail.truncate(tail.lastIndexOf('\n') + 1);
    tail.chop(1);
    return tail.mid(tail.lastIndexOf('\n') + 1);
}

qint64 number(const QJsonObject &line, const char *key)
{
    return qint64(line.value(QLatin1String(key)).toDouble());
}

// The counts and state of a batch whose end line is missing: running, or interrupted (the
// process was killed, the machine went down), which only a look at every line can count.
void summariseUnfinished(Summary &summary)
{
    summary.state =
        batchIsRunning(summary.path) ? QStringLiteral("running") : QStringLiteral("interrupted");
    if (summary.header.kind == QLatin1String("rename")) {
        RenameJournal::Batch batch = RenameJournal::readRecord(summary.path).batch;
        RenameJournal::settle(batch);
        summary.items = RenameJournal::renamedItems(batch);
        summary.planned = qint64(batch.items.size());
        return;
    }
    const BatchLines lines = readBatchLines(summary.path);
    qint64 done = 0;
    for (const QJsonObject &line : lines.lines)
        done += line.contains(QLatin1String("done")) ? 1 : 0;
    summary.items = done;
}

} // namespace

QString folder()
{
    return userStateFolder() + QStringLiteral("/history");
}

QString kindText(const QString &kind)
{
    return kind == QLatin1String("tags") ? QStringLiteral("tags") : QStringLiteral("rename");
}

QString shownWhat(const QString &kind, const QString &what)
{
    const QString separator = QStringLiteral(", ");
    if (kind == QLatin1String("tags")) {
        // The tag version is a name, not a word; the fields are the window's captions or the
        // command line's lower-case names, shown as the captions.
        const qsizetype colon = what.indexOf(QLatin1String(": "));
        if (colon < 0)
            return what;
        QStringList fields = what.mid(colon + 2).split(separator);
        for (QString &field : fields) {
            const QString caption = field.left(1).toUpper() + field.mid(1);
            if (const QString shown = shownText(caption); shown != caption)
                field = shown;
        }
        return what.left(colon + 2) + fields.join(separator);
    }
    const QString steps = QStringLiteral("Steps (");
    if (!what.startsWith(steps) || !what.endsWith(QLatin1Char(')')))
        return shownText(what);
    QStringList captions =
        what.sliced(steps.size(), what.size() - steps.size() - 1).split(separator);
    for (QString &caption : captions)
        caption = shownText(caption);
    return shownText(QT_TRANSLATE_NOOP("corvane", "Steps (%1)")).arg(captions.join(separator));
}

QString cannotKeepText(const Status &why)
{
    return QStringLiteral("The history cannot keep this apply: %1").arg(why.error());
}

QString applyWithoutQuestion(const Status &why)
{
    return cannotKeepText(why) +
           QStringLiteral("\n\nApplied without a history, the renames can be undone only until "
                          "the program is closed.");
}

QString applyWithoutButton()
{
    return QStringLiteral("&Apply without a history");
}

bool touchesFolder(const QString &batchFolder, const QString &listed)
{
    if (batchFolder.isEmpty() || listed.isEmpty())
        return false;
    const QString batch = folderKey(batchFolder);
    const QString shown = folderKey(listed);
    const auto inside = [](const QString &inner, const QString &outer) {
        return inner.startsWith(outer == QLatin1String("/") ? outer : outer + QLatin1Char('/'));
    };
    return batch == shown || inside(batch, shown) || inside(shown, batch);
}

QString timeText(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString undoneMessageOver(const QString &message, const QString &batchFolder, const QString &listed)
{
    if (message.isEmpty() || batchFolder.isEmpty() || touchesFolder(batchFolder, listed))
        return message;
    return QStringLiteral("In %1: %2").arg(QDir::cleanPath(batchFolder), message);
}

Status checkFolder(const QString &historyFolder)
{
    const Status state = checkPrivateFolder(QFileInfo(historyFolder).absolutePath());
    return state.ok() ? checkPrivateFolder(historyFolder) : state;
}

NewBatch create(const QDateTime &time, const ProgramSettings &settings,
                const QString &historyFolder)
{
    if (Status trusted = checkFolder(historyFolder); !trusted.ok()) {
        NewBatch refused;
        refused.status = std::move(trusted);
        return refused;
    }
    prune(settings.HistoryMaxAgeDays, qint64(settings.HistoryMaxSizeMB) * 1024 * 1024, time,
          historyFolder);
    NewBatch batch;
    if (!makeUserStateFolder(historyFolder)) {
        batch.status = Status::failure(
            QStringLiteral("Unable to create the history folder %1.").arg(historyFolder));
        return batch;
    }
    for (int attempt = 0; attempt < 8; ++attempt) {
        batch.id = newBatchId(time);
        batch.file = std::make_unique<BatchFile>();
        batch.status = batch.file->create(historyFolder + QLatin1Char('/') + batch.id + kSuffix,
                                          BatchFile::Create::New);
        if (batch.status.ok())
            return batch;
    }
    batch.file.reset();
    return batch;
}

void discardUnused(NewBatch &batch)
{
    if (!batch.file)
        return;
    const QString path = batch.file->path();
    (void)batch.file->close();
    batch.file.reset();
    if (QFileInfo(path).size() == 0)
        QFile::remove(path);
}

QString pathOf(const QString &id, const QString &historyFolder)
{
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || !checkFolder(historyFolder).ok())
        return {};
    const QString path = historyFolder + QLatin1Char('/') + id + kSuffix;
    return QFileInfo::exists(path) ? path : QString();
}

Listing list(int limit, const QString &historyFolder)
{
    ListingRun run(limit, historyFolder);
    run.runToEnd();
    return run.takeListing();
}

ListingRun::ListingRun(int limit, const QString &historyFolder)
    : m_limit(limit), m_folder(historyFolder)
{
    if (m_listing.status = checkFolder(historyFolder); !m_listing.status.ok()) {
        m_listing.damaged << m_listing.status.error();
        return;
    }
    m_names =
        QDir(historyFolder).entryList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Name);
    std::reverse(m_names.begin(), m_names.end());
}

bool ListingRun::done() const
{
    return m_cancelled || m_next >= m_names.size() ||
           (m_limit > 0 && int(m_listing.batches.size()) >= m_limit);
}

void ListingRun::run(QDeadlineTimer deadline)
{
    while (!done()) {
        read(m_names[m_next++]);
        if (deadline.hasExpired())
            return;
    }
}

CommandOutcome ListingRun::commandOutcome() const
{
    CommandOutcome outcome;
    outcome.ran = m_listing.status.ok();
    return outcome;
}

void ListingRun::read(const QString &name)
{
    Summary summary;
    summary.id = name.chopped(kSuffix.size());
    summary.path = m_folder + QLatin1Char('/') + name;
    QFile file(summary.path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Said to the user only (the window, the command line's errors), never kept.
        m_listing.damaged << shownText(
                                 QT_TRANSLATE_NOOP("corvane", "The batch %1 cannot be read: %2"))
                                 .arg(summary.id, file.errorString());
        return;
    }
    if (const Status trusted = trustedRecord(file.handle(), summary.path); !trusted.ok()) {
        m_listing.damaged << trusted.error();
        return;
    }
    if (file.size() == 0) {
        // Created and never begun: its command stopped before it ran, or was killed in
        // that moment. One still being begun holds its lock.
        if (!batchIsRunning(summary.path))
            QFile::remove(summary.path);
        return;
    }
    const QJsonObject head = parseBatchLine(firstLine(file));
    const QString kind = head.value(QLatin1String("kind")).toString();
    if (!isBatchHeader(head, QStringLiteral("rename")) &&
        !isBatchHeader(head, QStringLiteral("tags"))) {
        m_listing.damaged
            << QStringLiteral("The batch %1 is damaged and left out.").arg(summary.id);
        return;
    }
    summary.header = batchHeaderFrom(head);
    summary.planned = number(head, "items");
    const QJsonObject last = parseBatchLine(lastLine(file));
    file.close();
    if (last.contains(QLatin1String("end"))) {
        summary.items = number(last, "done");
        summary.state = last.value(QLatin1String("end")).toString() == QLatin1String("done")
                            ? QStringLiteral("done")
                            : QStringLiteral("interrupted");
    } else if (last.contains(QLatin1String("state"))) {
        summary.items = number(last, "undone") + number(last, "left");
        summary.state = last.value(QLatin1String("state")).toString();
    } else {
        summariseUnfinished(summary);
    }
    m_listing.batches.push_back(std::move(summary));
}

void prune(int maxAgeDays, qint64 maxSizeBytes, const QDateTime &now, const QString &historyFolder)
{
    // Every apply prunes first: one reading of the folder, with each file's size and time from
    // its one stat, and no local time made per file.
    struct Batch
    {
        QString name;
        qint64 size = 0;
        qint64 modified = 0;
    };
    std::vector<Batch> batches;
    DirectoryReader reader(historyFolder, DirectoryReader::Want::Files);
    DirectoryEntry entry;
    while (reader.next(entry) == DirectoryReader::Result::Entry) {
        if (!entry.isFolder && entry.name.endsWith(kSuffix) &&
            !entry.name.startsWith(QLatin1Char('.')))
            batches.push_back({entry.name, entry.size, entry.modified});
    }
    // Newest first: the names begin with the time they were made.
    std::sort(batches.begin(), batches.end(),
              [](const Batch &a, const Batch &b) { return a.name > b.name; });
    const qint64 oldest = now.addDays(-maxAgeDays).toSecsSinceEpoch();
    qint64 total = 0;
    for (size_t i = 0; i < batches.size(); ++i) {
        total += batches[i].size;
        const bool tooOld = maxAgeDays > 0 && batches[i].modified < oldest;
        // The newest batch stays, however large: it is the one most likely to be undone.
        const bool tooMuch = maxSizeBytes > 0 && total > maxSizeBytes && i > 0;
        const QString path = historyFolder + QLatin1Char('/') + batches[i].name;
        if ((tooOld || tooMuch) && !batchIsRunning(path))
            QFile::remove(path);
    }
}

} // namespace corvane::History
