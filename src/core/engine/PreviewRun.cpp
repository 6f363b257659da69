#include "engine/PreviewRun.h"

#include "engine/MethodParameters.h"

#include <QElapsedTimer>

#include <utility>

namespace corvane {

PreviewRun::PreviewRun(RenameSession &session, FileGrid &grid, MethodParameters &parameters,
                       const ProgramSettings &settings)
    : m_session(session), m_grid(grid), m_parameters(parameters), m_settings(settings)
{
}

QString PreviewRun::messageText() const
{
    return m_outcome.statusTexts.isEmpty() ? QString() : m_outcome.statusTexts.last();
}

CommandOutcome PreviewRun::commandOutcome() const
{
    CommandOutcome outcome;
    // A refused preview (or one that only relists) has no names to show.
    outcome.ran = m_outcome.previewed && !cancelled();
    outcome.statusTexts = m_outcome.statusTexts;
    outcome.message = m_outcome.message;
    outcome.relist = m_outcome.relist;
    outcome.focusField = m_outcome.focusField;
    // Names that would fail, and rows left as they are for want of their data.
    outcome.failedCount = m_outcome.errorCount + m_outcome.unchangedCount;
    return outcome;
}

void PreviewRun::run(QDeadlineTimer deadline)
{
    if (m_done)
        return;
    if (m_cancelled) {
        // What the steps so far left in the records is no preview that Apply may run.
        m_session.m_applyEnabled = false;
        m_earlierNames = {};
        m_names.reset();
        m_done = true;
        return;
    }
    // Each step, the names shown and their check take time in proportion to the rows; the slice
    // ends between two of them when the one just done would not fit again. The start, quick,
    // goes with the first step, so its slice already counts the tags to read.
    QElapsedTimer part;
    part.start();
    const auto sliceFull = [&] {
        const qint64 took = part.elapsed();
        part.restart();
        return deadline.hasExpired() || deadline.remainingTime() < took;
    };
    if (!m_started) {
        m_started = true;
        if (!m_session.startPreview(m_grid, m_parameters, m_settings, m_outcome)) {
            m_done = true;
            return;
        }
        m_steps = batchSteps(std::as_const(m_parameters));
    }
    while (m_nextStep < m_steps.size()) {
        const MethodParameters &step = *m_steps[m_nextStep];
        if (step.selectedTab == MethodTab::ID3Tag) {
            if (!m_names)
                m_names.emplace(m_grid, step.id3Mask.txtMaskPreview);
            if (!m_names->done()) {
                m_names->read(deadline);
                if (!m_names->done())
                    return;
            }
        }
        const bool ran =
            m_session.runStep(m_grid, step, m_settings, m_outcome, int(m_nextStep) + 1,
                              int(m_steps.size()), m_earlierNames, m_names ? &*m_names : nullptr);
        // Nothing of the tags outlives their step.
        if (m_names) {
            m_filesRead = m_names->filesRead();
            m_fileCount = m_names->fileCount();
        }
        m_names.reset();
        ++m_nextStep;
        if (!ran) {
            m_done = true;
            return;
        }
        if (sliceFull())
            return;
    }
    if (!m_namesShown) {
        m_session.showPreviewedNames(m_grid, m_parameters);
        m_namesShown = true;
        if (sliceFull())
            return;
    }
    m_session.finishPreview(m_grid, m_parameters, m_outcome);
    m_earlierNames = {};
    m_done = true;
}

} // namespace corvane
