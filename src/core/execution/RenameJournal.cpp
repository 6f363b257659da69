#include "execution/RenameJournal.h"

#include "common/JsonObject.h"
#include "files/ItemPath.h"
#include "files/RenameFile.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QRandomGenerator>
#include <algorithm>

#include <QDir>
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
    header.time = QDateTime::fromString(line.value(QLatin1String("time")).toString(), Qt::ISODate);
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
    QByteArray bytes = line.toUtf8();
    bytes += '\n';
    append(bytes);
}

void Writer::append(const QByteArray &lines)
{
    for (BatchFile *file : m_files)
        file->appendLines(lines);
}

Status Writer::begin(const BatchHeader &header, std::vector<Step> items,
                     const std::vector<ItemStamp> &stamps)
{
    // The plan is made once, in UTF-8, and the same bytes go to every file.
    QByteArray plan = batchHeaderLine(header, qint64(items.size())).toUtf8();
    plan += '\n';
    qsizetype size = plan.size();
    for (const Step &item : items)
        size += 80 + 3 * (item.folder.size() + item.oldName.size() + item.newName.size());
    plan.reserve(size);
    // Each device number's volume, so an undo knows the volume again under another number.
    QHash<quint64, QString> volumes;
    for (const Step &item : items) {
        if (item.item.known() && !volumes.contains(item.item.device)) {
            const QString id = volumeIdOf(itemPath(item.folder, item.oldName));
            volumes.insert(item.item.device, id);
            if (!id.isEmpty())
                JsonLine(plan).add("volume", qint64(item.item.device)).add("id", id).end();
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const Step &item = items[i];
        JsonLine line(plan);
        line.add("item", qint64(i + 1));
        if (!sameFolder(item.folder, header.folder))
            line.add("folder", item.folder);
        line.add("old", item.oldName)
            .add("new", item.newName)
            .add("dev", qint64(item.item.device))
            .add("ino", qint64(item.item.inode));
        if (i < stamps.size() && stamps[i].known())
            line.add("size", stamps[i].size)
                .add("mtime", stamps[i].seconds)
                .add("mtimens", stamps[i].nanoseconds);
        line.end();
    }
    m_items = std::move(items);
    append(plan);
    return BatchFile::syncAll(m_files);
}

void Writer::moving(size_t i, const QString &folder, const QString &temporaryName)
{
    JsonObject line;
    line.add(u"moving", qint64(i + 1));
    if (i < m_items.size() && !sameFolder(folder, m_items[i].folder))
        line.add(u"folder", folder);
    append(line.add(u"to", temporaryName).text());
    flush();
}

void Writer::renamed(size_t i, const QString &folder, const QString &from, const QString &to)
{
    m_line.resize(0);
    JsonLine line(m_line);
    line.add("made", qint64(i + 1));
    const Step *planned = i < m_items.size() ? &m_items[i] : nullptr;
    if (planned && !sameFolder(folder, planned->folder))
        line.add("folder", folder);
    // The plain rename of an item from its old to its new name, the usual case, is the item's
    // number alone; steps through a temporary name say which names they moved between.
    if (!planned || planned->oldName != from || planned->newName != to)
        line.add("from", from).add("to", to);
    line.end();
    append(m_line);
    if (std::any_of(m_files.begin(), m_files.end(),
                    [](const BatchFile *file) { return file->syncDue(); }))
        (void)BatchFile::syncAll(m_files);
}

void Writer::failed(size_t i, const QString &description)
{
    append(JsonObject().add(u"failed", qint64(i + 1)).add(u"error", description).text());
}

Status Writer::status() const
{
    for (const BatchFile *file : m_files) {
        if (!file->status().ok())
            return file->status();
    }
    return Status::success();
}

void Writer::flush()
{
    for (BatchFile *file : m_files)
        file->flush();
    m_sinceFlush.start();
}

void Writer::flushNowAndThen()
{
    constexpr qint64 kFlushMilliseconds = 20;
    if (!m_sinceFlush.isValid() || m_sinceFlush.hasExpired(kFlushMilliseconds))
        flush();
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

namespace {

// Builds a batch from its record's lines as they are read, the header first.
class BatchBuilder
{
public:
    void add(const QJsonObject &line)
    {
        if (!m_started) {
            m_started = true;
            m_batch.header = batchHeaderFrom(line);
            return;
        }
        if (line.contains(QLatin1String("item")))
            addItem(line);
        else if (line.contains(QLatin1String("volume")))
            m_batch.volumes.insert(quint64(number(line, QLatin1String("volume"))),
                                   line.value(QLatin1String("id")).toString());
        else if (line.contains(QLatin1String("made")))
            addMade(line);
        else if (line.contains(QLatin1String("moving"))) {
            const qint64 i = index(line, QLatin1String("moving"));
            const QString to = line.value(QLatin1String("to")).toString();
            if (i >= 0 && !m_batch.moving[size_t(i)].contains(to))
                m_batch.moving[size_t(i)] << to;
        } else if (line.contains(QLatin1String("state"))) {
            // An undo's closing count: its "undone" is a number of items, not an item.
        } else if (line.contains(QLatin1String("undone"))) {
            const qint64 k = number(line, QLatin1String("undone"));
            if (k >= 1 && k <= qint64(m_batch.made.size()))
                m_batch.made[size_t(k - 1)].undone = true;
        } else if (line.contains(QLatin1String("end"))) {
            m_batch.ended = true;
            m_batch.completed =
                line.value(QLatin1String("end")).toString() == QLatin1String("done");
        }
    }

    // A plan line that repeats another item's number with other names.
    bool inconsistent() const { return m_inconsistent; }
    Batch take() { return std::move(m_batch); }

private:
    qint64 index(const QJsonObject &line, QLatin1String key) const
    {
        const qint64 n = number(line, key);
        return n >= 1 && n <= qint64(m_batch.items.size()) ? n - 1 : -1;
    }

    void addItem(const QJsonObject &line)
    {
        Step item;
        item.folder = line.value(QLatin1String("folder")).toString(m_batch.header.folder);
        item.oldName = line.value(QLatin1String("old")).toString();
        item.newName = line.value(QLatin1String("new")).toString();
        // An item without its identity (none could be taken) is known by its names alone.
        const qint64 device = number(line, QLatin1String("dev"));
        const qint64 inode = number(line, QLatin1String("ino"));
        if (device >= 0 && inode >= 0)
            item.item = {quint64(device), quint64(inode)};

        // Items are numbered in order; a line written twice is the same item once.
        const qint64 n = number(line, QLatin1String("item"));
        if (n >= 1 && n <= qint64(m_batch.items.size())) {
            const Step &known = m_batch.items[size_t(n - 1)];
            if (!sameFolder(known.folder, item.folder) || known.oldName != item.oldName ||
                known.newName != item.newName || known.item != item.item)
                m_inconsistent = true;
            return;
        }
        if (n != qint64(m_batch.items.size()) + 1)
            m_inconsistent = true;
        if (const qint64 size = number(line, QLatin1String("size")); size >= 0) {
            m_batch.stamps.resize(m_batch.items.size() + 1);
            m_batch.stamps.back() = {size, number(line, QLatin1String("mtime")),
                                     number(line, QLatin1String("mtimens"))};
        }
        m_batch.items.push_back(std::move(item));
        m_batch.moving.emplace_back();
    }

    void addMade(const QJsonObject &line)
    {
        const qint64 i = index(line, QLatin1String("made"));
        if (i < 0)
            return;
        // An apply makes at most three renames of an item (through a temporary name and back),
        // and each undo may add one found on the disk: far more is no record of this program,
        // and would only take memory.
        if (m_batch.made.size() >= 8 * m_batch.items.size() + 64) {
            m_inconsistent = true;
            return;
        }
        const Step &item = m_batch.items[size_t(i)];
        MadeStep made{size_t(i), line.value(QLatin1String("folder")).toString(item.folder),
                      line.value(QLatin1String("from")).toString(item.oldName),
                      line.value(QLatin1String("to")).toString(item.newName), false};
        // A line written twice is one rename.
        if (!m_batch.made.empty()) {
            const MadeStep &last = m_batch.made.back();
            if (last.item == made.item && last.from == made.from && last.to == made.to &&
                sameFolder(last.folder, made.folder) && !last.undone)
                return;
        }
        m_batch.made.push_back(std::move(made));
    }

    Batch m_batch;
    bool m_started = false;
    bool m_inconsistent = false;
};

bool isSingleName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// Whether folder is the batch's folder or lies inside it, spelled without "." or "..".
bool isInside(const QString &folder, const QString &batchFolder)
{
    const QString key = folderKey(folder);
    if (!key.startsWith(QLatin1Char('/')) || QDir::cleanPath(key) != key)
        return false;
    const QString outer = folderKey(batchFolder);
    return key == outer ||
           key.startsWith(outer == QLatin1String("/") ? outer : outer + QLatin1Char('/'));
}

// A record names only items in its own folders, by single names: a record that points
// anywhere else is not one this program wrote, and nothing of it is undone.
Status checkNames(const Batch &batch, const QString &path)
{
    const QString &folder = batch.header.folder;
    const auto outside = [&path](const QString &where) {
        return Status::failure(
            QStringLiteral("%1 names an item outside its folder (%2); it is not undone.")
                .arg(path, where));
    };
    for (const Step &item : batch.items) {
        if (item.folder.isEmpty() || item.oldName.isEmpty() || item.newName.isEmpty())
            return Status::failure(QStringLiteral("%1 holds an incomplete rename").arg(path));
    }
    if (batch.items.empty())
        return Status::success();
    // A journal of the earlier form names no folder of its own: each item's is its bound.
    const bool earlierForm = batch.header.id.isEmpty() && folder.isEmpty();
    if (!earlierForm &&
        (!folder.startsWith(QLatin1Char('/')) || QDir::cleanPath(folder) != folderKey(folder)))
        return outside(folder);
    for (const Step &item : batch.items) {
        if (!isInside(item.folder, earlierForm ? item.folder : folder) ||
            !isSingleName(item.oldName) || !isSingleName(item.newName))
            return outside(itemPath(item.folder, item.oldName));
    }
    for (const MadeStep &made : batch.made) {
        if (!isInside(made.folder, earlierForm ? batch.items[made.item].folder : folder) ||
            !isSingleName(made.from) || !isSingleName(made.to))
            return outside(itemPath(made.folder, made.to));
    }
    for (size_t i = 0; i < batch.moving.size(); ++i) {
        for (const QString &name : batch.moving[i]) {
            if (!isSingleName(name))
                return outside(itemPath(batch.items[i].folder, name));
        }
    }
    return Status::success();
}

} // namespace

Batch fromLines(const std::vector<QJsonObject> &lines)
{
    BatchBuilder builder;
    for (const QJsonObject &line : lines)
        builder.add(line);
    return builder.take();
}

ReadResult readRecord(const QString &path)
{
    ReadResult result;
    BatchBuilder builder;
    bool first = true;
    bool header = true;
    result.status = readBatchRecord(path, kRenameRecordLimits, [&](const QJsonObject &line) {
        if (first)
            header = isBatchHeader(line, QStringLiteral("rename"));
        first = false;
        if (header)
            builder.add(line);
    });
    if (!result.status.ok())
        return result;
    if (first || !header) {
        result.status = Status::failure(QStringLiteral("%1 is not a rename journal").arg(path));
        return result;
    }
    if (builder.inconsistent()) {
        result.status = Status::failure(QStringLiteral("%1 is damaged").arg(path));
        return result;
    }
    result.batch = builder.take();
    if (result.status = checkNames(result.batch, path); !result.status.ok())
        result.batch = {};
    return result;
}

qint64 itemsLeftToUndo(const Batch &batch)
{
    std::vector<bool> left(batch.items.size(), false);
    for (const MadeStep &made : batch.made)
        left[made.item] = left[made.item] || !made.undone;
    return qint64(std::count(left.begin(), left.end(), true));
}

qint64 itemsUndone(const Batch &batch)
{
    std::vector<int> state(batch.items.size(), 0); // 0 untouched, 1 all undone, 2 some left
    for (const MadeStep &made : batch.made)
        state[made.item] = made.undone && state[made.item] != 2 ? 1 : 2;
    return qint64(std::count(state.begin(), state.end(), 1));
}

std::optional<ReadResult> readEarlierForm(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt; // the record reader reports it
    // That form was always written compact, its format first: a record never starts so.
    static const QByteArray opening = QByteArrayLiteral("{\"format\":\"corvane-rename-journal\"");
    if (file.peek(opening.size()) != opening)
        return std::nullopt;
    ReadResult result;
    if (result.status = trustedRecord(file.handle(), path); !result.status.ok())
        return result;
    // One document, parsed whole: kept well below what a stream of lines may be.
    if (const qint64 limit = kRenameRecordLimits.file / 4; file.size() > limit) {
        result.status =
            Status::failure(QStringLiteral("The journal %1 is larger than %2 MiB; it is not read.")
                                .arg(path)
                                .arg(limit / (1024 * 1024)));
        return result;
    }
    QJsonParseError parseError;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll(), &parseError).object();
    if (parseError.error != QJsonParseError::NoError ||
        root.value(QLatin1String("version")).toInt() != 1 ||
        !root.value(QLatin1String("renames")).isArray()) {
        result.status = Status::failure(QStringLiteral("%1 is not a rename journal").arg(path));
        return result;
    }
    result.batch.header.kind = QStringLiteral("rename");
    result.batch.ended = true;
    result.batch.completed = true;
    for (const QJsonValue &value : root.value(QLatin1String("renames")).toArray()) {
        const QJsonObject rename = value.toObject();
        Step item{rename.value(QLatin1String("folder")).toString(),
                  rename.value(QLatin1String("old")).toString(),
                  rename.value(QLatin1String("new")).toString(), ItemIdentity{}};
        if (item.folder.isEmpty() || item.oldName.isEmpty() || item.newName.isEmpty()) {
            result.status =
                Status::failure(QStringLiteral("%1 holds an incomplete rename").arg(path));
            result.batch = {};
            return result;
        }
        result.batch.made.push_back(
            MadeStep{result.batch.items.size(), item.folder, item.oldName, item.newName});
        result.batch.items.push_back(std::move(item));
    }
    if (result.status = checkNames(result.batch, path); !result.status.ok())
        result.batch = {};
    return result;
}

QString UndoLine::text() const
{
    // An undo that went in may have a note (what of the file it could not keep).
    if (ok)
        return QStringLiteral("Undo (OK)\t") + path +
               (description.isEmpty() ? QString() : QLatin1Char('\t') + description);
    return QStringLiteral("Undo (Error)\t") + path + QLatin1Char('\t') + description;
}

QString undoStateLine(qint64 undone, qint64 left, const QDateTime &time)
{
    return JsonObject()
        .add(u"state", left == 0 ? u"undone" : u"partly undone")
        .add(u"undone", undone)
        .add(u"left", left)
        .add(u"time", timeText(time))
        .text();
}

} // namespace RenameJournal

} // namespace corvane
