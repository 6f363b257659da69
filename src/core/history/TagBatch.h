#pragma once

#include "common/Status.h"
#include "execution/BatchFile.h"
#include "execution/RenameJournal.h"
#include "execution/TagWriteRecorder.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace corvane {

// The parts of an MP3 file a tag write may change, and a checksum of the rest: the ID3v2 area
// at its start (header, frames, padding, footer), the ID3v1 tail, and the audio between them.
struct TagAreas
{
    QByteArray id3v2;
    QByteArray id3v1;
    qint64 audioStart = 0;
    qint64 audioLength = 0;
    QByteArray audioChecksum;
};
Status readTagAreas(const QString &path, TagAreas &areas);

// The record of one Set Tag batch: before each file is written, its old tag areas and audio
// checksum are appended (and handed to the system), so an undo can put back exactly the bytes
// that were there, however the batch ended.
class TagBatchRecorder final : public TagWriteRecorder
{
public:
    // Writes the header (and syncs it) at once; status() tells whether that worked.
    TagBatchRecorder(BatchFile &file, BatchHeader header);

    Status before(const QString &path) override;
    void after(const QString &path, const QString &error) override;
    void finish(bool completed) override;
    const Status &status() const { return m_file.status(); }

private:
    BatchFile &m_file;
    BatchHeader m_header;
    QDateTime m_startTime;
    qint64 m_files = 0;
    qint64 m_done = 0;
    qint64 m_failed = 0;
    bool m_finished = false;
};

// What the history shows for a tag batch: "ID3V2: Title, Artist".
QString tagBatchWhat(const QString &version, const QStringList &fields);

// The folder the history shows for a tag batch of these files: the one they share, or the
// nearest folder holding them all.
QString tagBatchFolder(const QStringList &files);

namespace TagBatch {

struct Entry
{
    QString path;
    ItemIdentity before;
    ItemIdentity after;
    ItemIdentity undoneTo; // what the file was once its undo put the old tags back
    QByteArray id3v2;
    QByteArray id3v1;
    QByteArray audioChecksum;
    bool written = false; // the outcome says it was written
    bool failed = false;
    bool undone = false;
};

struct Batch
{
    BatchHeader header;
    std::vector<Entry> entries;
    bool ended = false;
    qint64 undone = 0;
};
Batch fromLines(const std::vector<QJsonObject> &lines);

// Putting old tags back replaces the file, so it comes out of an undo with a new identity. For
// the undone writes of newer batches: the file's identity before that write -> its identity
// after the undo. An older batch follows these links from the identity it left the file with.
using UndoneWrites = QHash<ItemIdentity, ItemIdentity>;
void addUndoneWrites(const Batch &batch, UndoneWrites &writes);

// Writes the old tags of every file back, newest first, where the file still holds the same
// audio, and notes each in record. A file whose audio changed, that is another file, or that
// a newer batch changed, is an error and stays as it is.
std::vector<RenameJournal::UndoLine> undo(const Batch &batch, BatchFile *record,
                                          const RenameJournal::NewerChanges &newer = {},
                                          const UndoneWrites &undoneWrites = {});
// The same undo until the deadline passes (after at least one file) or every file is looked
// at; the lines are added to lines. True once the undo is complete.
bool undoSome(const Batch &batch, BatchFile *record, const RenameJournal::NewerChanges &newer,
              const UndoneWrites &undoneWrites, RenameJournal::UndoCursor &cursor,
              QDeadlineTimer deadline, std::vector<RenameJournal::UndoLine> &lines);

} // namespace TagBatch

} // namespace corvane
