#include "execution/SetTagCommand.h"

#include "discovery/FileGrid.h"
#include "settings/ProgramSettings.h"
#include "tags/WriteTags.h"

#include <utility>

namespace corvane {

namespace {

bool isMp3(const GridRow &row)
{
    return row.extension.toUpper() == QLatin1String("MP3");
}

} // namespace

QString setTagQuestion()
{
    return QStringLiteral("Are you sure to set tag information to all the selected files.");
}

SetTagRun::SetTagRun(TagEditorFields fields, const ProgramSettings &settings)
    : m_fields(std::move(fields)), m_foreColor(settings.ForeColor)
{
}

QString SetTagRun::version() const
{
    return m_fields.optID3V2 ? QStringLiteral("ID3V2") : QStringLiteral("ID3V1");
}

void SetTagRun::start(FileGrid &grid)
{
    m_grid = &grid;
    m_rowCount = grid.rows();
    m_nextRow = 1;
    m_done = m_rowCount == 0;
    m_message.reset();
    if (grid.hasDataRows()) {
        grid.setColumnText(FileGrid::NewFileName, QString());
        grid.setColumnColor(FileGrid::NewFileName, m_foreColor);
    }
    m_messageText = QStringLiteral("Setting Tag information...");
    if (m_done)
        m_messageText = QStringLiteral("Set Tag information done.");
}

void SetTagRun::run(FileGrid &grid, QDeadlineTimer deadline)
{
    m_grid = &grid;
    run(deadline);
}

void SetTagRun::run(QDeadlineTimer deadline)
{
    if (!m_grid) {
        // Never started: there is no grid to work through.
        m_done = true;
        return;
    }
    FileGrid &grid = *m_grid;
    while (!m_done) {
        // The grid is the one given to start; rows that vanished since are not written.
        if (m_nextRow > qMin(m_rowCount, grid.rows())) {
            m_done = true;
            m_messageText = QStringLiteral("Set Tag information done.");
            return;
        }
        setRow(grid, m_nextRow);
        if (m_done)
            return;
        ++m_nextRow;
        if (deadline.hasExpired())
            return;
    }
}

void SetTagRun::setRow(FileGrid &grid, int r)
{
    if (!grid.isChecked(r))
        return;
    const GridRow &row = grid.row(r);
    if (!isMp3(row)) {
        grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Non MP3 File"));
        grid.setCellColor(r, FileGrid::NewFileName, kColorRed);
        return;
    }
    if (m_fields.genre < 0) {
        fail(QStringLiteral("No entry is selected in the genre list."));
        return;
    }
    const QString error =
        WriteTags(grid.rowPath(r), version(), m_fields.txtArtist, m_fields.txtYear, m_fields.genre,
                  m_fields.txtTitle, m_fields.txtAlbum, m_fields.txtComments);
    if (error.trimmed().isEmpty()) {
        grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Set Tag (OK)"));
    } else {
        grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Set Tag (Error)"));
        grid.setCellColor(r, FileGrid::NewFileName, kColorRed);
    }
}

void SetTagRun::fail(const QString &description)
{
    m_done = true;
    m_messageText = QStringLiteral("Set Tag information with error.");
    m_message = UserMessage{
        failureMessage(QStringLiteral("Error occured while setting tag information."), description),
        MessageIcon::Information};
}

} // namespace corvane
