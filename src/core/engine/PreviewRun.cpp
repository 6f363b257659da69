#include "engine/PreviewRun.h"

#include "engine/MethodParameters.h"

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

void PreviewRun::run(QDeadlineTimer deadline)
{
    if (m_done)
        return;
    if (!m_started) {
        m_started = true;
        if (!m_session.startPreview(m_grid, m_parameters, m_settings, m_outcome)) {
            m_done = true;
            return;
        }
        if (m_parameters.selectedTab == MethodTab::ID3Tag)
            m_names.emplace(m_grid, m_parameters.id3Mask.txtMaskPreview);
    }
    if (m_names && !m_names->done()) {
        m_names->read(deadline);
        if (!m_names->done())
            return;
    }
    m_session.finishPreview(m_grid, m_parameters, m_settings, m_outcome,
                            m_names ? &*m_names : nullptr);
    // Nothing of the tags outlives the preview.
    m_names.reset();
    m_done = true;
}

} // namespace corvane
