#include "execution/SetTagCommand.h"

#include "common/NameBytes.h"
#include "common/Translations.h"
#include "execution/ExecutionOutcome.h"
#include "execution/TagWriteGroup.h"

#include "discovery/FileGrid.h"
#include "settings/ProgramSettings.h"
#include "tags/Id3v1Losses.h"
#include "tags/TrackNumbering.h"

#include <sys/stat.h>
#include <utility>

namespace corvane {

namespace {

bool isMp3(const GridRow &row)
{
    return row.extension.toUpper() == QLatin1String("MP3");
}

constexpr quint8 kNoGenre = 255;
constexpr int kEmptyGenreEntry = 0;

int checkedMp3Rows(const FileGrid &grid)
{
    int count = 0;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (grid.isChecked(r) && isMp3(grid.row(r)))
            ++count;
    }
    return count;
}

TagTarget targetOf(const TagEditorFields &fields)
{
    return fields.optBoth ? TagTarget::Both : fields.optID3V2 ? TagTarget::ID3v2 : TagTarget::ID3v1;
}

// The checked MP3 rows in grid order and their folders: what Number tracks counts.
std::pair<std::vector<int>, QStringList> checkedMp3RowsAndFolders(const FileGrid &grid)
{
    std::pair<std::vector<int>, QStringList> rows;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (grid.isChecked(r) && isMp3(grid.row(r))) {
            rows.first.push_back(r);
            rows.second << grid.row(r).location;
        }
    }
    return rows;
}

QStringList numberedTracksOf(const TagEditorFields &fields, const QStringList &folders)
{
    return numberedTracks(
        folders, TrackNumbering{fields.trackStart, fields.withTotal, fields.resetOnEachFolder});
}

// Whether the track the fields set, or the highest one they number, fits the target tag(s).
Status checkTracks(const TagEditorFields &fields, const FileGrid &grid)
{
    if (fields.numberTracks) {
        // The highest number must fit the tag; the others are smaller.
        const QStringList tracks = numberedTracksOf(fields, checkedMp3RowsAndFolders(grid).second);
        TagEditorFields last = fields;
        last.numberTracks = false;
        last.changed = TagEditorField::Track;
        last.txtTrack = QString::number(fields.trackStart + qMax<qsizetype>(tracks.size(), 1) - 1);
        return checkTracks(last, grid);
    }
    if (!fields.changed.testFlag(TagEditorField::Track))
        return Status::success();
    return checkTrack(targetOf(fields), fields.txtTrack);
}

} // namespace

TagFileResult writeFileTags(const QString &path, TagTarget target, const TagFieldUpdate &update,
                            TagWriteRecorder *recorder)
{
    const TagWriteRequest request{path, target, &update};
    TagWriteOutcome outcome = std::move(writeTagGroup({&request, 1}, recorder).front());
    return {path, std::move(outcome.status), std::move(outcome.notes)};
}

QString setTagQuestion()
{
    return QStringLiteral("Are you sure to set tag information to all the selected files.");
}

SetTagPlan planSetTag(const TagEditorFields &fields, const FileGrid &grid)
{
    SetTagPlan plan;
    if (!fields.changed && !fields.numberTracks) {
        plan.refusal = UserMessage{
            shownText(QT_TRANSLATE_NOOP("corvane", "No tag field has been changed, so there is "
                                                   "nothing to write.")),
            MessageIcon::Information};
        return plan;
    }
    if (const Status tracks = checkTracks(fields, grid); !tracks) {
        plan.refusal = UserMessage{tracks.error(), MessageIcon::Information};
        return plan;
    }
    const int files = checkedMp3Rows(grid);
    plan.question =
        setTagQuestion() + QStringLiteral("\r\n\r\nFields to write: ") +
        tagEditorFieldCaptions(
            fields.changed |
            (fields.numberTracks ? TagEditorFieldSet(TagEditorField::Track) : TagEditorFieldSet()))
            .join(QStringLiteral(", ")) +
        QStringLiteral("\r\nChecked MP3 files: ") + QString::number(files);
    // Every file gets the same values, so every one loses the same.
    if (targetOf(fields) != TagTarget::ID3v2) {
        for (const QString &loss : id3v1Losses(fieldsToWrite(fields)))
            plan.question +=
                QStringLiteral("\r\n") + loss + QStringLiteral(": %1 file(s)").arg(files);
    }
    return plan;
}

std::vector<int> checkedMp3RowNumbers(const FileGrid &grid)
{
    return checkedMp3RowsAndFolders(grid).first;
}

std::vector<std::optional<TagFieldUpdate>> fieldsFromNames(const FileGrid &grid,
                                                           const NameMask &mask)
{
    std::vector<std::optional<TagFieldUpdate>> rows(size_t(grid.rows()));
    for (const int r : checkedMp3RowNumbers(grid))
        rows[size_t(r - 1)] = mask.read(grid.row(r).fileName);
    return rows;
}

TagFieldUpdate fieldsToWrite(const TagEditorFields &fields)
{
    TagFieldUpdate update;
    const auto wanted = [&](TagEditorField field) { return fields.changed.testFlag(field); };
    if (wanted(TagEditorField::Title))
        update.title = fields.txtTitle;
    if (wanted(TagEditorField::Artist))
        update.artist = fields.txtArtist;
    if (wanted(TagEditorField::Album))
        update.album = fields.txtAlbum;
    if (wanted(TagEditorField::Year))
        update.year = fields.txtYear;
    if (wanted(TagEditorField::Genre) && (fields.genre >= 0 || fields.genreIndex >= 0)) {
        update.genre = fields.genreIndex == kEmptyGenreEntry
                           ? kNoGenre
                           : static_cast<quint8>(qBound(0, fields.genre, 255));
    }
    if (wanted(TagEditorField::Comments))
        update.comment = fields.txtComments;
    if (wanted(TagEditorField::Track))
        update.track = fields.txtTrack;
    return update;
}

SetTagRun::SetTagRun(TagEditorFields fields, const ProgramSettings &settings)
    : m_fields(std::move(fields)), m_update(fieldsToWrite(m_fields)),
      m_foreColor(settings.ForeColor)
{
}

CommandOutcome SetTagRun::commandOutcome() const
{
    CommandOutcome outcome;
    outcome.statusTexts = {m_messageText};
    outcome.message = m_message;
    outcome.failedCount = m_failedCount;
    return outcome;
}

QString SetTagRun::version() const
{
    return tagTargetCaption(targetOf(m_fields));
}

void SetTagRun::useRowFields(std::vector<std::optional<TagFieldUpdate>> rows, QString skipped)
{
    m_rowFields = std::move(rows);
    m_skipped = std::move(skipped);
}

void SetTagRun::start(FileGrid &grid)
{
    m_grid = &grid;
    if (m_fields.numberTracks) {
        // The numbers follow the grid as it stands now.
        const auto [rows, folders] = checkedMp3RowsAndFolders(grid);
        const QStringList tracks = numberedTracksOf(m_fields, folders);
        m_rowFields.assign(size_t(grid.rows()), std::nullopt);
        for (size_t i = 0; i < rows.size(); ++i) {
            TagFieldUpdate update = m_update;
            update.track = tracks[qsizetype(i)];
            m_rowFields[size_t(rows[i] - 1)] = std::move(update);
        }
    }
    m_rowCount = grid.rows();
    m_nextRow = 1;
    m_done = m_rowCount == 0;
    m_message.reset();
    if (grid.hasDataRows()) {
        grid.setColumnText(FileGrid::NewFileName, QString());
        grid.setColumnColor(FileGrid::NewFileName, m_foreColor);
    }
    m_messageText = shownText(QT_TRANSLATE_NOOP("corvane", "Setting Tag information..."));
    if (m_done) {
        m_messageText = shownText(QT_TRANSLATE_NOOP("corvane", "Set Tag information done."));
        finishRecord(true);
    }
}

void SetTagRun::startFiles(QStringList paths, std::vector<TagFieldUpdate> fields)
{
    m_files = true;
    m_paths = std::move(paths);
    m_pathFields = std::move(fields);
    m_pathFields.resize(size_t(m_paths.size()));
    m_fileResults.clear();
    // The count of steps a progress or a stop names.
    m_rowCount = int(m_paths.size());
    m_nextRow = 1;
    m_done = m_paths.isEmpty();
    m_message.reset();
    m_messageText = shownText(QT_TRANSLATE_NOOP("corvane", "Setting Tag information..."));
    if (m_done) {
        m_messageText = shownText(QT_TRANSLATE_NOOP("corvane", "Set Tag information done."));
        finishRecord(true);
    }
}

int SetTagRun::itemCount() const
{
    return m_files ? int(m_paths.size()) : qMin(m_rowCount, m_grid->rows());
}

void SetTagRun::run(FileGrid &grid, QDeadlineTimer deadline)
{
    m_grid = &grid;
    run(deadline);
}

void SetTagRun::run(QDeadlineTimer deadline)
{
    if (!m_grid && !m_files) {
        // Never started: there is nothing to work through.
        m_done = true;
        return;
    }
    if (m_lock && !m_lockTaken) {
        if (!m_lock->take(deadline)) {
            m_messageText = m_lock->waitingText();
            return;
        }
        m_lockTaken = true;
        m_messageText = shownText(QT_TRANSLATE_NOOP("corvane", "Setting Tag information..."));
    }
    while (!m_done) {
        // The grid is the one given to start; rows that vanished since are not written.
        if (m_nextRow > itemCount()) {
            m_done = true;
            finishRecord(true);
            m_messageText = doneText();
            return;
        }
        if (m_files)
            setFiles();
        else
            setRows(*m_grid);
        if (m_done)
            return;
        // The last item ends the run in the same call.
        if (m_nextRow <= itemCount() && deadline.hasExpired())
            return;
    }
}

bool SetTagRun::genreMissing() const
{
    return m_fields.changed.testFlag(TagEditorField::Genre) && m_fields.genre < 0 &&
           m_fields.genreIndex < 0;
}

const TagFieldUpdate *SetTagRun::rowUpdate(const FileGrid &grid, int r) const
{
    if (!grid.isChecked(r) || !isMp3(grid.row(r)) || genreMissing())
        return nullptr;
    if (m_rowFields.empty())
        return &m_update;
    const size_t at = size_t(r - 1);
    return at < m_rowFields.size() && m_rowFields[at] ? &*m_rowFields[at] : nullptr;
}

void SetTagRun::setRows(FileGrid &grid)
{
    // Rows to write that follow each other (unchecked ones between them change nothing) go as
    // one group.
    const int last = qMin(m_rowCount, grid.rows());
    const TagTarget target = targetOf(m_fields);
    std::vector<TagWriteRequest> requests;
    std::vector<int> rows;
    for (int r = m_nextRow; r <= last && requests.size() < kTagGroupFiles; ++r) {
        if (!grid.isChecked(r))
            continue;
        const TagFieldUpdate *update = rowUpdate(grid, r);
        if (!update)
            break;
        requests.push_back({grid.rowPath(r), target, update});
        rows.push_back(r);
    }
    if (requests.empty()) {
        setRow(grid, m_nextRow++);
        return;
    }
    const std::vector<TagWriteOutcome> outcomes = writeTagGroup(requests, m_recorder);
    for (size_t i = 0; i < outcomes.size(); ++i)
        showOutcome(grid, rows[i], outcomes[i]);
    m_nextRow = outcomes.size() < rows.size() ? rows[outcomes.size()] : rows.back() + 1;
}

// A row that is not written: unchecked, not an MP3 file, without fields of its own, or the
// first to meet a failure of the run.
void SetTagRun::setRow(FileGrid &grid, int r)
{
    if (!grid.isChecked(r))
        return;
    if (!isMp3(grid.row(r))) {
        grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Non MP3 File"));
        grid.setCellColor(r, FileGrid::NewFileName, kColorRed);
        ++m_failedCount;
        return;
    }
    if (genreMissing()) {
        fail(QStringLiteral("No entry is selected in the genre list."));
        return;
    }
    grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Set Tag (Skipped)"));
    grid.setResultReason(r, m_skipped);
}

void SetTagRun::showOutcome(FileGrid &grid, int r, const TagWriteOutcome &outcome)
{
    if (outcome.status.ok()) {
        ++m_writtenCount;
        // A tag that grew made the file larger: the Size cell follows it.
        if (grid.row(r).sizeBytes >= 0) {
            if (outcome.left)
                grid.setSize(r, outcome.left->info.st_size);
            else if (struct stat info{};
                     ::stat(nameToBytes(grid.rowPath(r)).constData(), &info) == 0)
                grid.setSize(r, info.st_size);
        }
        grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Set Tag (OK)"));
        // What the write had to leave out, where an error's reason would show.
        if (!outcome.notes.isEmpty())
            grid.setResultReason(r, outcome.notes.join(QStringLiteral("\n")));
    } else {
        grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Set Tag (Error)"));
        grid.setCellColor(r, FileGrid::NewFileName, kColorRed);
        grid.setResultReason(r, outcome.status.error().trimmed());
        ++m_failedCount;
    }
}

void SetTagRun::setFiles()
{
    const TagTarget target = targetOf(m_fields);
    std::vector<TagWriteRequest> requests;
    for (qsizetype i = m_nextRow - 1; i < m_paths.size() && requests.size() < kTagGroupFiles; ++i)
        requests.push_back({m_paths[i], target, &m_pathFields[size_t(i)]});
    for (TagWriteOutcome &outcome : writeTagGroup(requests, m_recorder)) {
        ++(outcome.status.ok() ? m_writtenCount : m_failedCount);
        m_fileResults.push_back(
            {m_paths[m_nextRow - 1], std::move(outcome.status), std::move(outcome.notes)});
        ++m_nextRow;
    }
}

// "Set Tag information done.", and when some rows failed, how many were written and how many
// were not, in the words of the rename summary.
QString SetTagRun::doneText() const
{
    const QString done = shownText(QT_TRANSLATE_NOOP("corvane", "Set Tag information done."));
    if (m_failedCount == 0)
        return done;
    const QString counts =
        countSummary(m_writtenCount, m_failedCount, QLatin1StringView("written"),
                     QLatin1StringView("write"), CountedItems::Files, TextLanguage::Shown);
    // With nothing written the summary starts at its own space.
    return done + (counts.startsWith(QLatin1Char(' ')) ? counts : QLatin1Char(' ') + counts);
}

void SetTagRun::finishEarly()
{
    if (m_done)
        return;
    m_done = true;
    finishRecord(false);
    m_messageText = doneText();
}

void SetTagRun::finishRecord(bool completed)
{
    if (m_recorder)
        m_recorder->finish(completed);
    m_recorder = nullptr;
    m_lock.reset();
}

void SetTagRun::fail(const QString &description)
{
    m_done = true;
    finishRecord(false);
    m_messageText = shownText(QT_TRANSLATE_NOOP("corvane", "Set Tag information with error."));
    m_message = UserMessage{
        failureMessage(
            shownText(QT_TRANSLATE_NOOP("corvane", "Error occured while setting tag information.")),
            description),
        MessageIcon::Critical};
}

} // namespace corvane
