#pragma once

#include "common/Colors.h"
#include "common/LongRun.h"
#include "common/Messages.h"
#include "execution/FolderLock.h"
#include "execution/TagWriteRecorder.h"
#include "tags/NameMask.h"
#include "tags/TagEditorFields.h"
#include "tags/TagFieldUpdate.h"

#include <QDeadlineTimer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class FileGrid;
struct ProgramSettings;

// How the tag write of one file went.
struct TagFileResult
{
    QString path;
    Status status;
    QStringList notes; // what the write had to leave out
};

// Writes update into the chosen tag(s) of the file at path, keeping its old tags in recorder
// first when there is one: a file whose old tags cannot be kept is not written, since its tag
// could not be undone.
TagFileResult writeFileTags(const QString &path, TagTarget target, const TagFieldUpdate &update,
                            TagWriteRecorder *recorder);

// The question the front end asks before Set Tag writes anything; on No nothing happens.
QString setTagQuestion();

// What the front end does when Set Tag is clicked: show the refusal and stop (no field was
// changed, or the track cannot be written), or ask the question, which names the changed
// fields and the number of checked MP3 files.
struct SetTagPlan
{
    std::optional<UserMessage> refusal;
    QString question;
};
SetTagPlan planSetTag(const TagEditorFields &fields, const FileGrid &grid);

// The checked MP3 rows, top to bottom: the rows Set Tag writes.
std::vector<int> checkedMp3RowNumbers(const FileGrid &grid);

// The fields each checked MP3 row's name gives under mask (row r at r - 1); nothing for the other
// rows and for names that do not match.
std::vector<std::optional<TagFieldUpdate>> fieldsFromNames(const FileGrid &grid,
                                                           const NameMask &mask);

// The fields of the editor that go into every file: only the changed ones. The genre
// picker's empty entry, chosen on purpose, is no genre.
TagFieldUpdate fieldsToWrite(const TagEditorFields &fields);

// Set Tag: the tag editor's changed values written into the chosen tag of every checked MP3 row,
// each row's result in its "New File Name" cell. The front end drives it in slices, so the window
// can show progress:
//
//     SetTagRun run(fields, settings);
//     run.start(grid);                       // clears column 2, "Setting Tag information..."
//     while (!run.done()) {
//         run.run(QDeadlineTimer(50));
//         show run.rowsDone() of run.rowCount(); let the window repaint;
//     }
//     show run.messageText() in the "Message" panel, and run.message() when there is one.
//
// A row whose file cannot be written shows "Set Tag (Error)" and the run goes on. A failure of
// the run itself (no genre chosen) stops it at the first checked MP3 row; the cells set so far
// keep their texts.
class SetTagRun final : public LongRun
{
public:
    SetTagRun(TagEditorFields fields, const ProgramSettings &settings);

    // Binds the run to the grid it works through.
    void start(FileGrid &grid);
    // In place of start: the files named, in the order given and whatever their names, each
    // with its own fields (fields[i] for paths[i]); the results are in fileResults(), not in a
    // grid. For the command line, which names its files itself.
    void startFiles(QStringList paths, std::vector<TagFieldUpdate> fields);
    // The files written so far, in order (startFiles).
    const std::vector<TagFileResult> &fileResults() const { return m_fileResults; }
    // Works through rows until the deadline passes or the last row is done.
    void run(QDeadlineTimer deadline) override;
    // The same, for callers that pass the grid given to start each time.
    void run(FileGrid &grid, QDeadlineTimer deadline);
    void runToEnd(FileGrid &grid) { run(grid, QDeadlineTimer(QDeadlineTimer::Forever)); }
    using LongRun::runToEnd;

    bool done() const override { return m_done; }
    // Ends the run between two groups of files: the record says it stopped there, and keeps
    // the old tags of every file written.
    void finishEarly();
    int rowsDone() const { return m_nextRow - 1; }
    int rowCount() const { return m_rowCount; }
    int stepsDone() const override { return rowsDone(); }
    int stepCount() const override { return rowCount(); }
    // The "Message" panel's text: the progress text while running, then the result.
    QString messageText() const override { return m_messageText; }
    // How many checked rows got their tags written, and how many failed.
    int writtenCount() const { return m_writtenCount; }
    int failedCount() const { return m_failedCount; }
    // The message box to show when the run failed.
    const std::optional<UserMessage> &message() const { return m_message; }
    CommandOutcome commandOutcome() const override;

    // "ID3V1" or "ID3V2", the caption of the chosen option.
    QString version() const;

    // Waits for the lock of this folder before the first file is written, and holds it until
    // the run ends, so that another Set Tag or Apply on the folder does not interleave with it;
    // meanwhile messageText() says so. Call before start().
    void lockFolder(const QString &folder) { m_lock = std::make_unique<FolderLock>(folder); }

    // Keeps each file's old tags in recorder before its write. Call before start().
    void recordIn(TagWriteRecorder &recorder) { m_recorder = &recorder; }
    // Fields of its own for each row (from 1; the vector holds row r at r - 1) in place of the
    // editor's: a row without any is left alone and its result says why (skipped). Call before
    // start().
    void useRowFields(std::vector<std::optional<TagFieldUpdate>> rows, QString skipped);

private:
    QString doneText() const;
    bool genreMissing() const;
    // The fields row r gets, when it is a row to write: checked, an MP3 file, with fields.
    const TagFieldUpdate *rowUpdate(const FileGrid &grid, int r) const;
    // The rows from m_nextRow on: the next group of rows to write, or one row that is not.
    void setRows(FileGrid &grid);
    void setRow(FileGrid &grid, int r);
    void showOutcome(FileGrid &grid, int r, const TagWriteOutcome &outcome);
    // The next group of the files named (startFiles).
    void setFiles();
    // Rows (or files) the run works through.
    int itemCount() const;
    void finishRecord(bool completed);
    void fail(const QString &description);

    TagWriteRecorder *m_recorder = nullptr;
    std::vector<std::optional<TagFieldUpdate>> m_rowFields;
    QString m_skipped;
    std::unique_ptr<FolderLock> m_lock;
    bool m_lockTaken = false;
    TagEditorFields m_fields;
    TagFieldUpdate m_update;
    ColorValue m_foreColor;
    FileGrid *m_grid = nullptr;
    QStringList m_paths;
    std::vector<TagFieldUpdate> m_pathFields;
    std::vector<TagFileResult> m_fileResults;
    bool m_files = false;
    int m_rowCount = 0;
    int m_nextRow = 1;
    int m_writtenCount = 0; // rows whose tags were written
    int m_failedCount = 0;  // rows marked as failed: not an MP3 file, or a write that failed
    bool m_done = false;
    QString m_messageText;
    std::optional<UserMessage> m_message;
};

} // namespace corvane
