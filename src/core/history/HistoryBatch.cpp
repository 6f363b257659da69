#include "history/HistoryBatch.h"

#include "engine/MethodParameters.h"
#include "execution/ApplyRun.h"
#include "execution/RenameLog.h"

namespace corvane {

HistoryBatch::HistoryBatch(const ProgramSettings &settings, BatchSource source, Keep keep,
                           const QString &historyFolder)
    : m_source(source), m_opened(QDateTime::currentDateTime())
{
    if (keep == Keep::Yes)
        m_batch = History::create(m_opened, settings, historyFolder);
}

HistoryBatch::~HistoryBatch()
{
    close();
}

QString HistoryBatch::sourceText() const
{
    return m_source == BatchSource::Window ? QStringLiteral("window")
                                           : QStringLiteral("command line");
}

std::vector<BatchFile *> HistoryBatch::files(BatchFile *journal) const
{
    std::vector<BatchFile *> files;
    if (journal && journal->isOpen())
        files.push_back(journal);
    if (m_batch.file)
        files.push_back(m_batch.file.get());
    return files;
}

void HistoryBatch::recordApply(ApplyRun &run, const QString &folder, BatchFile *journal)
{
    std::vector<BatchFile *> records = files(journal);
    if (records.empty())
        return;
    m_writer = std::make_unique<RenameJournal::Writer>(std::move(records));
    // The run fills in the kind, its start and what it does from the previewed parameters.
    BatchHeader header;
    header.id = m_batch.id;
    header.source = sourceText();
    header.folder = folder;
    run.recordIn(*m_writer, std::move(header));
}

void HistoryBatch::recordNothingApplied(const QString &folder, const MethodParameters &parameters,
                                        BatchFile *journal)
{
    std::vector<BatchFile *> records = files(journal);
    if (records.empty())
        return;
    RenameJournal::Writer writer(std::move(records));
    const QDateTime now = QDateTime::currentDateTime();
    (void)writer.begin(BatchHeader{m_batch.id, QStringLiteral("rename"), now, sourceText(), folder,
                                   batchWhat(parameters), logParameterLines(parameters)},
                       {});
    (void)writer.finish(true, 0, 0, now);
}

TagWriteRecorder *HistoryBatch::recordTags(const QString &folder, const QString &what,
                                           const QStringList &parameters)
{
    if (!m_batch.file)
        return nullptr;
    BatchHeader header;
    header.id = m_batch.id;
    header.kind = QStringLiteral("tags");
    header.time = QDateTime::currentDateTime();
    header.source = sourceText();
    header.folder = folder;
    header.what = what;
    header.parameters = parameters;
    return &m_tags.emplace(*m_batch.file, std::move(header));
}

void HistoryBatch::close()
{
    if (m_tags) {
        // A run that ended finished the record already; this one was stopped before its end.
        m_tags->finish(false);
        m_tags.reset();
    }
    m_writer.reset();
    History::discardUnused(m_batch);
}

} // namespace corvane
