#pragma once

#include "tags/TagEditorChanges.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include <QObject>

namespace corvane {

class FileGrid;
class FileGridView;
class LongRunLoop;
class Prompter;
struct ProgramSettings;
class TagEditorBox;
class SetTagRun;
struct TagFieldValues;

// The tag editor frame of the "ID3 Tag" tab: shows the tags of the grid's current MP3 row
// from the window's own pair of tag objects, and writes the values the user changed into
// every checked MP3 file with Set Tag. The label of a changed field is shown in bold.
class TagEditor final : public QObject
{
    Q_OBJECT

public:
    // The editor's parent is the loop's window; Set Tag runs through that loop.
    TagEditor(LongRunLoop &runs, FileGrid &grid, const FileGridView &view, TagEditorBox &box,
              const ProgramSettings &settings, Prompter &prompter);

    void ClearTagFields();
    // Shows what the tag objects hold for the chosen version; reads no file.
    void ShowCurrentTags();

    // The three moments the fields follow the grid.
    void currentRowChanged(int row);
    void tagTabSelected(int row);
    void folderListed(int row, bool tagTabSelected);
    // Another folder was chosen: the fields showed a row of the one before.
    void folderChosen();
    // The fields the user changed since they were last filled or cleared.
    TagEditorFieldSet changedFields() const { return m_changed; }

    // The Set Tag command, after the user's confirmation; the window runs it as its one long
    // run. The history records the batch under the listed folder, so that the history shows
    // where it wrote and an undo of it lists that folder again.
    // resetOnEachFolder: "Reset Number on each folder" is shown and ticked.
    void SetTag(const QString &listedFolder, bool resetOnEachFolder = false);
    // From File Names: the dialog over the checked MP3 rows, then their tags written as one
    // batch, each row's from its name.
    void FromNames(const QString &listedFolder);
    // How long Set Tag works before the window handles its events again; with 0 every slice
    // writes one row, so tests count slices rather than time.
    void setSliceMs(int ms) { m_sliceMs = ms; }

private:
    void refresh(bool clear, bool load, int row);
    // Runs the writes as the window's one long run, kept as one batch of the history.
    void runWrites(SetTagRun &run, const QString &listedFolder, const QString &what,
                   const QStringList &parameters);
    void showValues(const TagFieldValues &values);
    void fieldEdited(TagEditorField field);

    LongRunLoop &m_runs;
    FileGrid &m_grid;
    const FileGridView &m_view;
    TagEditorBox &m_box;
    const ProgramSettings &m_settings;
    Prompter &m_prompter;
    cMP3ID3v1 m_id3v1;
    cMP3ID3v2 m_id3v2;
    int m_sliceMs;
    TagEditorFieldSet m_changed;
};

} // namespace corvane
