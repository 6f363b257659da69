#pragma once

#include "common/LongRun.h"
#include "engine/RenameSession.h"
#include "engine/methods/Id3MaskNames.h"

#include <QDeadlineTimer>
#include <QString>

#include <optional>
#include <vector>

namespace corvane {

class FileGrid;
struct MethodParameters;
struct ProgramSettings;

// The preview command as a job the front end drives in slices, so that a window stays
// responsive while the "ID3 Tag" tab reads the tags of a large folder:
//
//     PreviewRun run(session, grid, parameters, settings);
//     while (!run.done()) {
//         run.run(QDeadlineTimer(50));
//         show run.messageText() in the "Message" panel, run.filesRead() of run.fileCount();
//         let the window repaint, taking no input that could change the rows or the session;
//     }
//     show run.outcome() as that of RenameSession::preview.
//
// Every other tab's method is quick and runs within the slice that reaches it; between each
// step, showing the names and checking them, a slice ends when the part just done
// took longer than what is left of it, since the next part takes about as long, so the window
// waits for no more than one part at a time however many rows there are. In a batch of
// steps, each "ID3 Tag" step reads its tags in slices before it runs; the method then works
// from the names they gave, so the records, the grid's texts, the outcome and the session's
// state are those of one RenameSession::preview.
// Everything passed in must outlive the run, and the grid must not change while it runs.
class PreviewRun final : public LongRun
{
public:
    PreviewRun(RenameSession &session, FileGrid &grid, MethodParameters &parameters,
               const ProgramSettings &settings);

    // Works until the deadline passes (at least one file per call) or the preview ends.
    void run(QDeadlineTimer deadline) override;

    bool done() const override { return m_done; }
    // Files whose tags are read so far, of all the preview reads.
    int filesRead() const { return m_names ? m_names->filesRead() : m_filesRead; }
    int fileCount() const { return m_names ? m_names->fileCount() : m_fileCount; }
    int stepsDone() const override { return filesRead(); }
    int stepCount() const override { return fileCount(); }
    // The "Message" panel's text while the run is under way.
    QString messageText() const override;
    // Complete once done.
    const PreviewOutcome &outcome() const { return m_outcome; }
    // The outcome's texts, message, relist and focus; what validation corrected and the step
    // that failed are the preview's own, in outcome().
    CommandOutcome commandOutcome() const override;

    // A preview that the next edit replaces may stop early: cancel() ends it at the next slice,
    // with Apply disabled, the records incomplete and the outcome not to be shown.
    void setCancellable(bool cancellable) { m_cancellable = cancellable; }
    bool cancellable() const override { return m_cancellable && !m_done; }
    void cancel() override { m_cancelled = m_cancellable; }
    bool cancelled() const { return m_cancelled && m_done; }

private:
    RenameSession &m_session;
    FileGrid &m_grid;
    MethodParameters &m_parameters;
    const ProgramSettings &m_settings;

    PreviewOutcome m_outcome;
    std::optional<Id3MaskNames> m_names;
    std::vector<const MethodParameters *> m_steps;
    size_t m_nextStep = 0;
    bool m_namesShown = false;
    // The counts of the last step that read tags, which the slices after it still show.
    int m_filesRead = 0;
    int m_fileCount = 0;
    std::vector<QString> m_earlierNames;
    bool m_started = false;
    bool m_done = false;
    bool m_cancellable = false;
    bool m_cancelled = false;
};

} // namespace corvane
