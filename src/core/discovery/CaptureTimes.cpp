#include "discovery/CaptureTimes.h"

#include "discovery/FileGrid.h"
#include "tags/CaptureTime.h"

namespace corvane {

bool CaptureTimes::readSlice(int budget)
{
    // Rows are read from where the last slice stopped; one pass from the top then finds rows a
    // sort moved above that point.
    const int n = m_grid.rows();
    for (int seen = 0; seen < n; ++seen) {
        const int r = (m_next + seen) % n + 1;
        if (m_grid.row(r).takenState != GridRow::Taken::Unread)
            continue;
        if (budget-- <= 0) {
            m_next = r - 1;
            return true;
        }
        if (const std::optional<ClockReading> when = captureTime(m_grid.rowPath(r)))
            m_grid.setTaken(r, when->toMSecsSinceEpoch());
        else
            m_grid.setTaken(r, std::nullopt);
    }
    m_next = 0;
    return false;
}

bool CaptureTimes::complete() const
{
    for (int r = 1; r <= m_grid.rows(); ++r) {
        if (m_grid.row(r).takenState == GridRow::Taken::Unread)
            return false;
    }
    return true;
}

void readCaptureTimes(FileGrid &grid)
{
    CaptureTimes(grid).readSlice(grid.rows());
}

} // namespace corvane
