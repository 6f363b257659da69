#pragma once

#include "common/Status.h"
#include "execution/BatchFile.h"
#include "execution/RenameJournal.h"
#include "execution/TagWriteRecorder.h"
#include "history/History.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QJsonObject>
#include <QMultiHash>
#include <QString>
#include <QStringList>

#include <vector>

#include <sys/stat.h>

namespace corvane {

// The parts of an MP3 file a tag write may change, and checksums of the rest: the ID3v2 area
// at its start (header, frames, padding, footer), the ID3v1 tail, and the audio between them.
// The audio is recognised by samples (its length, its first and last 60 KiB), so a tag write
// and its undo read the tag and not the audio; the checksum of the whole audio is only made
// for the batches of earlier versions, which kept nothing else.
struct TagAreas
{
    QByteArray id3v2;
    QByteArray id3v1;
    qint64 audioStart = 0;
    qint64 audioLength = 0;
    QByteArray audioSamples;
    QByteArray audioChecksum;
};
enum class AudioCheck { None, Samples, Whole };
Status readTagAreas(const QString &path, TagAreas &areas, AudioCheck check = AudioCheck::Samples);
// The checksum of the tag areas a write left: the one the undo finds again before it writes.
QByteArray tagAreasChecksum(const TagAreas &areas);

// What a file looked like when a batch left it: its size and its modification and change times.
// A change of its content moves the modification time (or the size); a rename or a new mode
// moves only the change time.
struct FileState
{
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 changed = 0;

    bool known() const { return size >= 0; }
    // The same content as far as the times tell: the change time alone may move.
    bool sameContent(const FileState &other) const
    {
        return size == other.size && modified == other.modified;
    }
    friend bool operator==(const FileState &, const FileState &) = default;
};
FileState fileStateOf(const struct stat &info);

// The record of one Set Tag batch: before each file is written, its old tag areas and audio
// checksum are noted, and handed to the system with those of its group before any of them
// changes, so an undo can put back exactly the bytes that were there, however the batch ended.
// The record also names the copy a growing write makes beside the file before that copy exists,
// so a run after a crash finds what was left.
class TagBatchRecorder final : public TagWriteRecorder
{
public:
    // Writes the header at once; status() tells whether that worked.
    TagBatchRecorder(BatchFile &file, BatchHeader header);

    Result<TagWriteEntry> before(const QString &path, const TagFile &file) override;
    Status keep() override;
    Status after(const TagWriteEntry &entry, const QString &path,
                 const TagWriteOutcome &outcome) override;
    void finish(bool completed) override;
    const Status &status() const { return m_file.status(); }

private:
    BatchFile &m_file;
    BatchHeader m_header;
    QDir m_workingFolder;
    // The old ID3v1 tail of each file noted and not written yet: an ID3v2 write leaves it.
    QHash<qint64, QByteArray> m_oldId3v1;
    QDateTime m_startTime;
    qint64 m_files = 0;
    qint64 m_done = 0;
    qint64 m_failed = 0;
    QByteArray m_lines; // the lines noted since the last keep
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
    FileState left;        // what the write left
    FileState undoneState; // what the undo left
    QByteArray id3v2;
    QByteArray id3v1;
    QByteArray audioSamples;  // batches of this version
    QByteArray audioChecksum; // batches of earlier versions: the whole audio
    QByteArray writtenTags;   // the checksum of the tag areas the write left
    QByteArray temporary;     // the copy the write may make beside the file
    QByteArray undoTemporary; // the copy an undo may have made
    bool written = false;     // the outcome says it was written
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

// What a write or an undo of the batch that was killed left beside its files: a copy that is
// not whole goes; a whole copy of a file that holds the same audio goes (the write or the undo
// is done or never happened, which its undo tells by the bytes); a whole copy of a file with
// several names, killed while it was copied in, is copied in whole. Anything else there is
// left alone: it may be someone's file.
void settleLeftovers(const Batch &batch);
// The same for every tag batch of the history that a kill interrupted.
void settleLeftoversIn(const History::Listing &listing);
// The same, by the same rules, for what a write that kept no history (see
// ReplacementFile::UnrecordedCopy) left in the folders of these files; a whole copy whose file
// is gone stays, as it may be all there is of the song.
void settleUnrecordedCopies(const QStringList &files);

// Putting old tags back replaces the file, so it comes out of an undo with a new identity and
// new times. For the undone writes of newer batches: the file's identity before that write ->
// its identity and state after the undo. An older batch follows these links from the identity
// it left the file with.
struct UndoneWrite
{
    ItemIdentity to;
    FileState state;
};
using UndoneWrites = QMultiHash<ItemIdentity, UndoneWrite>;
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
