// What keeping the records of a batch costs: Apply of many renames through the core, bare and
// with the journal and the history's batch written ahead into a history that holds the batches
// of earlier work (rounds alternate which runs first; compare the rounds' ratios), the journal's
// size per rename, and listing a history of many batches beside its 50 ms reference.
#include "history/History.h"
#include "discovery/FileGrid.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "engine/RenameSession.h"
#include "execution/ApplyRun.h"
#include "execution/BatchFile.h"
#include "execution/RenameJournal.h"
#include "settings/ProgramSettings.h"

#include "BenchTiming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>
#include <vector>

using namespace corvane;
using bench::median;
using bench::Timer;

// The batches the history holds before the timed applies: every apply prunes it first.
constexpr int kEarlierBatches = 500;

namespace {

void makeFiles(const QString &folder, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QByteArray path =
            QFile::encodeName(folder + QStringLiteral("/IMG_%1.jpg").arg(i, 5, 10, QChar('0')));
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
        if (fd < 0) {
            std::perror(path.constData());
            std::exit(1);
        }
        ::close(fd);
    }
}

void listRows(FileGrid &grid, const QString &folder, int count)
{
    std::vector<GridRow> rows;
    for (int i = 0; i < count; ++i) {
        GridRow row;
        row.fileName = QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QChar('0'));
        row.extension = QStringLiteral("jpg");
        row.location = folder;
        row.check = GridRow::Check::Checked;
        rows.push_back(std::move(row));
    }
    grid.appendRows(std::move(rows));
}

struct Applied
{
    double seconds = 0;
    qint64 journalBytes = 0;
};

// One Apply of a prefix over the folder; the files are renamed back afterwards, untimed.
Applied applyOnce(const QString &folder, int count, bool records, const QString &stateFolder)
{
    FileGrid grid;
    listRows(grid, folder, count);
    ProgramSettings settings;
    MethodParameters parameters = defaultMethodParameters(settings);
    parameters.selectedTab = MethodTab::PrefixSuffix;
    parameters.prefixSuffix.txtPrefix = QStringLiteral("Holiday ");
    RenameSession session;
    session.folderSelected(folder + QLatin1Char('/'));
    session.listed();
    if (!session.preview(grid, parameters, settings).previewed)
        std::exit(1);

    Applied result;
    const SystemClock clock;
    const QString journalPath = stateFolder + QStringLiteral("/journal.json");
    QString batchPath;
    const auto start = Timer::now();
    {
        BatchFile journal;
        History::NewBatch batch;
        std::vector<BatchFile *> files;
        if (records) {
            (void)journal.create(journalPath, BatchFile::Create::Replace);
            batch = History::create(QDateTime::currentDateTime(), settings, stateFolder);
            files = {&journal, batch.file.get()};
            batchPath = batch.file->path();
        }
        RenameJournal::Writer writer(files);
        ApplyRun run(session, grid, parameters, settings, clock);
        if (records)
            run.recordIn(writer,
                         BatchHeader{batch.id, {}, {}, QStringLiteral("bench"), folder, {}, {}});
        while (!run.done())
            run.run(QDeadlineTimer(100));
        if (run.outcome().RenamedCount != count)
            std::exit(2);
    }
    result.seconds = std::chrono::duration<double>(Timer::now() - start).count();
    if (records) {
        result.journalBytes = QFileInfo(journalPath).size();
        QFile::remove(journalPath);
        QFile::remove(batchPath); // the earlier batches stay, as in a history in use
    }
    for (const CFile &record : session.RenameRecords())
        ::rename(QFile::encodeName(folder + QLatin1Char('/') + record.NewFile).constData(),
                 QFile::encodeName(folder + QLatin1Char('/') + record.OriginalFile).constData());
    return result;
}

void pinToThisProcessor()
{
    const int processor = sched_getcpu();
    if (processor < 0)
        return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(size_t(processor), &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        std::perror("sched_setaffinity");
}

// A history of many finished batches of a few renames each.
void makeHistory(const QString &folder, int batches)
{
    for (int b = 0; b < batches; ++b) {
        History::NewBatch batch =
            History::create(QDateTime::currentDateTime().addSecs(-b), ProgramSettings(), folder);
        RenameJournal::Writer writer({batch.file.get()});
        std::vector<RenameJournal::Step> items;
        for (int i = 0; i < 20; ++i)
            items.push_back({QStringLiteral("/home/me/Photos"),
                             QStringLiteral("a%1").arg(i),
                             QStringLiteral("b%1").arg(i),
                             {2049, quint64(1000 + i)}});
        (void)writer.begin(BatchHeader{batch.id,
                                       QStringLiteral("rename"),
                                       QDateTime::currentDateTime(),
                                       QStringLiteral("bench"),
                                       QStringLiteral("/home/me/Photos"),
                                       QStringLiteral("Prefix/Suffix"),
                                       {QStringLiteral("Prefix : b")}},
                           items);
        for (int i = 0; i < 20; ++i)
            writer.renamed(size_t(i), items[size_t(i)].folder, items[size_t(i)].oldName,
                           items[size_t(i)].newName);
        (void)writer.finish(true, 20, 0, QDateTime::currentDateTime());
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The processors of a shared machine run at different speeds, and a thread that waits may
    // wake on another: each kind of apply would then be timed on whichever it landed. Both run
    // on the processor this one started on, so a round compares like with like; the journal's
    // thread then shares it, and its work counts in full, none hidden by running beside the
    // checks. "spread" as the third argument leaves the threads wherever the system puts them.
    const bool spread = argc > 3 && std::strcmp(argv[3], "spread") == 0;
    if (!spread)
        pinToThisProcessor();
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    // Enough rounds that a few disturbed by the rest of the machine do not move the medians.
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 31;
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("files"));
    const QString state = temp.filePath(QStringLiteral("state/history"));
    QDir().mkpath(state);
    makeFiles(folder, count);
    // Applies keep a history that already holds the batches of earlier work.
    makeHistory(state, kEarlierBatches);

    std::vector<double> bare;
    std::vector<double> recorded;
    qint64 journalBytes = 0;
    applyOnce(folder, count, false, state); // warm the caches
    for (int round = 0; round < rounds; ++round) {
        const bool recordedFirst = round % 2 == 1;
        for (int pass = 0; pass < 2; ++pass) {
            const bool records = (pass == 0) == recordedFirst;
            const Applied applied = applyOnce(folder, count, records, state);
            (records ? recorded : bare).push_back(applied.seconds);
            if (records)
                journalBytes = applied.journalBytes;
        }
    }
    // The machine's speed drifts, and now and then jumps by a third for seconds at a time, so the
    // medians of the two kinds may come from different speeds. A round's two runs lie close in
    // time: the median of the rounds' ratios is the figure compared with the target.
    std::vector<double> ratios;
    for (size_t round = 0; round < bare.size(); ++round)
        ratios.push_back(recorded[round] / bare[round]);
    std::printf("apply of %d renames, %d rounds %s (the history holding %d batches):\n", count,
                rounds, spread ? "on any processors" : "on one processor", kEarlierBatches);
    std::printf("  without journal and history  %8.1f ms (median)\n", median(bare) * 1000);
    std::printf("  with journal and history     %8.1f ms (median)\n", median(recorded) * 1000);
    std::printf("  ratio, median of the rounds  %8.3f (target at most 1.10; ratio of the medians "
                "%.3f)\n",
                median(ratios), median(recorded) / median(bare));
    std::printf("  ratio of each round          ");
    for (const double ratio : ratios)
        std::printf(" %.3f", ratio);
    std::printf("\n");
    std::printf("  journal                      %8.1f bytes per rename (target under 200)\n",
                double(journalBytes) / count);

    const QString many = temp.filePath(QStringLiteral("many/history"));
    QDir().mkpath(many);
    makeHistory(many, 1000);
    std::vector<double> listings;
    size_t listed = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Timer::now();
        listed = History::list(0, many).batches.size();
        listings.push_back(std::chrono::duration<double>(Timer::now() - start).count());
    }
    std::printf("history listing of %zu batches: %.1f ms (target under 50 ms, ratio %.2f)\n",
                listed, median(listings) * 1000, median(listings) * 1000 / 50);
    return 0;
}
