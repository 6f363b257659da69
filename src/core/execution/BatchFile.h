#pragma once

#include "common/Status.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <vector>

namespace corvane {

// A record of one batch (a journal, or a batch of the history) that grows while the batch runs:
// one JSON object per line, appended, never rewritten. Lines are handed to the system in
// groups and synced now and then, so a crash loses at most the last few lines, which the
// readers treat as uncertain; sync() forces everything to the disk (before the first change of
// a batch, so its plan is never lost). The file stays locked while it is open, so readers can
// tell a running batch from an interrupted one.
class BatchFile
{
public:
    enum class Create { New, Replace };

    BatchFile() = default;
    ~BatchFile();
    BatchFile(const BatchFile &) = delete;
    BatchFile &operator=(const BatchFile &) = delete;

    // Creates the file; with Create::New an existing file is refused.
    Status create(const QString &path, Create how);
    // Opens an existing record to append to it (an undo notes what it restored).
    Status openForAppend(const QString &path);
    bool isOpen() const { return m_fd >= 0; }
    const QString &path() const { return m_path; }

    // One line (the object's text without its line end). The first failure to write is kept
    // and reported by status(); later lines are dropped.
    void append(const QString &line);
    // Lines already in UTF-8, each with its line end, so the same bytes can go to several
    // records; a block of many lines goes to the system at once, without a copy.
    void appendLines(const QByteArray &lines);
    // Hands the buffered lines to the system: after this they survive the process, whatever
    // ends it. Cheap enough to call after every few changes.
    void flush();
    // flush() and then to the disk itself; the first sync also makes the file's name durable.
    void sync();
    // sync() of several records, for about the wait of one: each starts on its way to the
    // disk before the first is waited for. The first failure, if any.
    static Status syncAll(const std::vector<BatchFile *> &files);
    // Whether about a second has passed since the last sync: a running batch syncs then.
    bool syncDue() const;
    // sync() when it is due.
    void syncNowAndThen();
    // flush() and the start of the writing to the disk, without waiting for it.
    void startSync();
    // Hands the rest to the system and closes. No wait for the disk: what a power cut could
    // take from the end, readers settle by looking at the items themselves.
    Status close();
    const Status &status() const { return m_status; }

private:
    void fail(const QString &what, int error);
    void dropCutLine();
    void write(const char *data, qsizetype size);

    QString m_path;
    int m_fd = -1;
    QByteArray m_buffer;
    QElapsedTimer m_sinceSync;
    bool m_nameSynced = false;
    Status m_status;
};

// How much of a record its reader takes in: the longest line, and the whole file. What a
// record holds can be trusted no more than its file, so a file that is not the user's own, or
// that others may write, is not read at all.
struct RecordLimits
{
    qsizetype line = 0;
    qint64 file = 0;
};
// A rename record holds names and numbers: no line of one comes near this.
inline constexpr RecordLimits kRenameRecordLimits{64 * 1024, qint64(256) * 1024 * 1024};
// A tag record's line holds a file's old tag bytes, which may be as large as a tag may be.
inline constexpr RecordLimits kTagRecordLimits{qsizetype(384) * 1024 * 1024,
                                               qint64(8) * 1024 * 1024 * 1024};

// Whether what the open file says may be acted on: a regular file of the user's own that no
// one else may write.
Status trustedRecord(int fd, const QString &path);

// Reads a record as a stream, handing each line to each as it is parsed. A last line cut
// short (the process ended in the middle of writing it) is left out; any other line that is
// not a JSON object makes the record damaged.
Status readBatchRecord(const QString &path, const RecordLimits &limits,
                       const std::function<void(const QJsonObject &line)> &each);

// The lines of a batch record, parsed, all at once.
struct BatchLines
{
    std::vector<QJsonObject> lines;
    Status status;
};
BatchLines readBatchLines(const QString &path, const RecordLimits &limits = kTagRecordLimits);
// Parses one line; a null object when it is not one.
QJsonObject parseBatchLine(const QByteArray &line);

// Whether a batch record is still locked by the process that writes it.
bool batchIsRunning(const QString &path);

} // namespace corvane
