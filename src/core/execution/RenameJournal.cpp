#include "execution/RenameJournal.h"

#include "common/JsonObject.h"
#include "files/ItemPath.h"
#include "files/RenameFile.h"

#include <QJsonArray>
#include <QRandomGenerator>

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace corvane {

namespace {

const QLatin1String kFormat("corvane-batch");
const int kVersion = 2;

QString timeText(const QDateTime &time)
{
    return isoTimeText(time.toSecsSinceEpoch(), time.offsetFromUtc());
}

qint64 number(const QJsonObject &line, QLatin1String key)
{
    return qint64(line.value(key).toDouble(-1));
}

} // namespace

QString newBatchId(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz-")) +
           QString::number(QRandomGenerator::global()->bounded(0x1000, 0x10000), 16);
}

QString batchHeaderLine(const BatchHeader &header, qint64 itemCount)
{
    JsonArray parameters;
    for (const QString &line : header.parameters)
        parameters.append(line);
    return JsonObject()
        .add(u"format", kFormat)
        .add(u"version", kVersion)
        .add(u"kind", header.kind)
        .add(u"id", header.id)
        .add(u"time", timeText(header.time))
        .add(u"source", header.source)
        .add(u"folder", header.folder)
        .add(u"what", header.what)
        .addRaw(u"parameters", parameters.text())
        .add(u"items", itemCount)
        .text();
}

bool isBatchHeader(const QJsonObject &line, const QString &kind)
{
    return line.value(QLatin1String("format")).toString() == kFormat &&
           line.value(QLatin1String("version")).toInt() == kVersion &&
           line.value(QLatin1String("kind")).toString() == kind;
}

BatchHeader batchHeaderFrom(const QJsonObject &line)
{
    BatchHeader header;
    header.id = line.value(QLatin1String("id")).toString();
    header.kind = line.value(QLatin1String("kind")).toString();
    header.time =
        QDateTime::fromString(line.value(QLatin1String("time")).toString(), Qt::ISODate);
    header.source = line.value(QLatin1String("source")).toString();
    header.folder = line.value(QLatin1String("folder")).toString();
    header.what = line.value(QLatin1String("what")).toString();
    for (const QJsonValue &value : line.value(QLatin1String("parameters")).toArray())
        header.parameters << value.toString();
    return header;
}

namespace RenameJournal {

void Writer::append(const QString &line)
{
    for (BatchFile *file : m_files)
        file->append(line);
}

Status Writer::begin(const BatchHeader &header, std::vector<Step> steps)
{
    append(batchHeaderLine(header, qint64(steps.size())));
    m_plannedFolders.reserve(steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        JsonObject line;
        line.add(u"step", qint64(i + 1));
        if (folderKey(step.folder) != folderKey(header.folder))
            line.add(u"folder", step.folder);
        line.add(u"old", step.oldName)
            .add(u"new", step.newName)
            .add(u"dev", qint64(step.item.device))
            .add(u"ino", qint64(step.item.inode));
        append(line.text());
        m_plannedFolders.push_back(step.folder);
    }
    for (BatchFile *file : m_files) {
        file->sync();
        if (!file->status().ok())
            return file->status();
    }
    return Status::success();
}

void Writer::renamed(size_t i, const QString &folder)
{
    JsonObject line;
    line.add(u"done", qint64(i + 1));
    if (i < m_plannedFolders.size() && folder != m_plannedFolders[i])
        line.add(u"folder", folder);
    append(line.text());
    for (BatchFile *file : m_files)
        file->syncNowAndThen();
}

void Writer::failed(size_t i, const QString &description)
{
    append(JsonObject().add(u"failed", qint64(i + 1)).add(u"error", description).text());
}

void Writer::flush()
{
    for (BatchFile *file : m_files)
        file->flush();
}

Status Writer::finish(bool completed, qint64 done, qint64 failed, const QDateTime &time)
{
    append(JsonObject()
               .add(u"end", completed ? u"done" : u"stopped")
               .add(u"done", done)
               .add(u"failed", failed)
               .add(u"time", timeText(time))
               .text());
    Status result;
    for (BatchFile *file : m_files) {
        const Status closed = file->close();
        if (result.ok() && !closed.ok())
            result = closed;
    }
    return result;
}

Batch fromLines(const std::vector<QJsonObject> &lines)
{
    Batch batch;
    if (lines.empty())
        return batch;
    batch.header = batchHeaderFrom(lines.front());
    for (size_t l = 1; l < lines.size(); ++l) {
        const QJsonObject &line = lines[l];
        const auto stepAt = [&batch](qint64 n) -> RecordedStep * {
            if (n < 1 || n > qint64(batch.steps.size()))
                return nullptr;
            return &batch.steps[size_t(n - 1)];
        };
        if (line.contains(QLatin1String("step"))) {
            RecordedStep recorded;
            recorded.step.folder =
                line.value(QLatin1String("folder")).toString(batch.header.folder);
            recorded.step.oldName = line.value(QLatin1String("old")).toString();
            recorded.step.newName = line.value(QLatin1String("new")).toString();
            recorded.step.item = {quint64(number(line, QLatin1String("dev"))),
                                  quint64(number(line, QLatin1String("ino")))};
            batch.steps.push_back(std::move(recorded));
        } else if (line.contains(QLatin1String("done")) && !line.contains(QLatin1String("end"))) {
            if (RecordedStep *step = stepAt(number(line, QLatin1String("done")))) {
                step->state = StepState::Done;
                step->doneFolder = line.value(QLatin1String("folder")).toString(step->step.folder);
            }
        } else if (line.contains(QLatin1String("failed")) &&
                   !line.contains(QLatin1String("end"))) {
            if (RecordedStep *step = stepAt(number(line, QLatin1String("failed"))))
                step->state = StepState::Failed;
        } else if (line.contains(QLatin1String("undone"))) {
            if (RecordedStep *step = stepAt(number(line, QLatin1String("undone")))) {
                if (step->state != StepState::Undone)
                    ++batch.undone;
                step->state = StepState::Undone;
            }
        } else if (line.contains(QLatin1String("end"))) {
            batch.ended = true;
            batch.completed = line.value(QLatin1String("end")).toString() == QLatin1String("done");
        }
    }
    return batch;
}

ReadResult read(const QString &path)
{
    ReadResult result;
    const BatchLines lines = readBatchLines(path);
    if (!lines.status.ok()) {
        result.status = lines.status;
        return result;
    }
    if (lines.lines.empty() || !isBatchHeader(lines.lines.front(), QStringLiteral("rename"))) {
        result.status = Status::failure(QStringLiteral("%1 is not a rename journal").arg(path));
        return result;
    }
    result.batch = fromLines(lines.lines);
    for (const RecordedStep &step : result.batch.steps) {
        if (step.step.folder.isEmpty() || step.step.oldName.isEmpty() ||
            step.step.newName.isEmpty()) {
            result.status =
                Status::failure(QStringLiteral("%1 holds an incomplete rename").arg(path));
            result.batch = {};
            return result;
        }
    }
    return result;
}

namespace {

// Where an uncertain step's item would be now: the items renamed before it (certainly) carry
// it along when they are folders that hold it. Looked up by the folder's ancestors, so a batch
// of many uncertain steps costs no more than one pass over it.
class Relocations
{
public:
    explicit Relocations(const Batch &batch)
    {
        for (const RecordedStep &done : batch.steps) {
            if (done.state == StepState::Done)
                m_renamed.insert(folderKey(itemPath(done.doneFolder, done.step.oldName)),
                                 folderKey(itemPath(done.doneFolder, done.step.newName)));
        }
    }

    QString currentFolder(const QString &planned) const
    {
        QString folder = folderKey(planned);
        if (m_renamed.isEmpty())
            return folder;
        for (qsizetype end = folder.indexOf(QLatin1Char('/'), 1); ; end = folder.indexOf(QLatin1Char('/'), end + 1)) {
            const QString ancestor = end < 0 ? folder : folder.left(end);
            if (const auto moved = m_renamed.constFind(ancestor); moved != m_renamed.cend()) {
                folder = *moved + folder.mid(ancestor.size());
                end = moved->size();
            }
            if (end < 0 || end >= folder.size())
                break;
        }
        return folder;
    }

private:
    QHash<QString, QString> m_renamed;
};

enum class Found { Renamed, NotRenamed, Missing, Other };

Found lookAt(const RecordedStep &step, const QString &folder)
{
    const ItemIdentity atNew = identityOf(itemPath(folder, step.step.newName));
    const bool checkable = step.step.item.known();
    if (atNew.known())
        return !checkable || atNew == step.step.item ? Found::Renamed : Found::Other;
    if (checkable && identityOf(itemPath(folder, step.step.oldName)) == step.step.item)
        return Found::NotRenamed;
    return Found::Missing;
}

} // namespace

qint64 doneCount(const Batch &batch)
{
    const Relocations relocations(batch);
    qint64 count = 0;
    for (size_t i = 0; i < batch.steps.size(); ++i) {
        const RecordedStep &step = batch.steps[i];
        if (step.state == StepState::Done || step.state == StepState::Undone)
            ++count;
        else if (step.state == StepState::Planned && !batch.ended &&
                 lookAt(step, relocations.currentFolder(step.step.folder)) == Found::Renamed)
            ++count;
    }
    return count;
}

QString UndoLine::text() const
{
    if (ok)
        return QStringLiteral("Undo (OK)\t") + path;
    return QStringLiteral("Undo (Error)\t") + path + QLatin1Char('\t') + description;
}

namespace {

// Names the item that stopped the rename back: the renamed one that is gone, or the one that
// now holds the old name; the path alone would not say which of the two to look for.
QString undoFailure(const QString &renamedPath, const QString &originalPath, const Status &failed)
{
    struct stat info;
    if (::lstat(QFile::encodeName(renamedPath).constData(), &info) != 0 && errno == ENOENT)
        return QStringLiteral("%1 is missing: %2").arg(renamedPath, failed.error());
    if (::lstat(QFile::encodeName(originalPath).constData(), &info) == 0)
        return QStringLiteral("%1 is in the way: %2").arg(originalPath, failed.error());
    return failed.error();
}

} // namespace

QString undoStateLine(qint64 undone, qint64 left, const QDateTime &time)
{
    return JsonObject()
        .add(u"state", left == 0 ? u"undone" : u"partly undone")
        .add(u"undone", undone)
        .add(u"left", left)
        .add(u"time", timeText(time))
        .text();
}

std::vector<UndoLine> undo(const Batch &batch, BatchFile *record, const NewerChanges &newer)
{
    const Relocations relocations(batch);
    std::vector<UndoLine> lines;
    for (size_t i = batch.steps.size(); i-- > 0;) {
        const RecordedStep &step = batch.steps[i];
        const bool uncertain = step.state == StepState::Planned && !batch.ended;
        if (step.state != StepState::Done && !uncertain)
            continue;
        const QString folder =
            uncertain ? relocations.currentFolder(step.step.folder) : step.doneFolder;
        const QString current = itemPath(folder, step.step.newName);
        const QString original = itemPath(folder, step.step.oldName);
        const Found found = lookAt(step, folder);
        if (uncertain && found != Found::Renamed)
            continue; // never renamed: the process ended before it
        UndoLine line{false, original, {}};
        if (const auto changed = newer.constFind(step.step.item); changed != newer.cend()) {
            line.description =
                QStringLiteral("The batch %1 changed %2 since; undo that batch first.")
                    .arg(*changed, current);
        } else if (found == Found::NotRenamed) {
            line.ok = true; // already back under its old name
        } else if (found == Found::Missing) {
            line.description =
                QStringLiteral("%1 is missing: %2").arg(current, systemErrorText(ENOENT));
        } else if (found == Found::Other) {
            line.description =
                QStringLiteral("%1 is another item now; it is left as it is.").arg(current);
        } else {
            const Status renamed = RenameFile(current, original);
            line.ok = renamed.ok();
            if (!renamed.ok())
                line.description = undoFailure(current, original, renamed);
        }
        if (line.ok && record)
            record->append(JsonObject().add(u"undone", qint64(i + 1)).text());
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace RenameJournal

} // namespace corvane
