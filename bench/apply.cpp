// Apply and Undo over a folder of many files, through the same core code the window uses (a
// grid of listed rows, a numeric preview, Apply, Undo), beside a bare loop of renameat2 calls
// (forward, then back) on an identical folder, and the same Apply and Undo driven in 50 ms
// slices as the window drives them. Rounds rotate which runs first; the figures to compare are
// the ratios.
#include "discovery/FileGrid.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "engine/RenameSession.h"
#include "execution/ApplyRun.h"
#include "execution/UndoRun.h"
#include "settings/ProgramSettings.h"

#include "BenchTiming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace corvane;
using bench::median;
using bench::Timer;

namespace {

void makeFiles(const QString &folder, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        char path[4096];
        std::snprintf(path, sizeof path, "%s/f%06d.dat", QFile::encodeName(folder).constData(), i);
        const int fd = ::open(path, O_CREAT | O_WRONLY | O_EXCL, 0644);
        if (fd < 0) {
            std::perror(path);
            std::exit(1);
        }
        ::close(fd);
    }
}

struct CoreTimes
{
    double preview = 0;
    double apply = 0;
    double undo = 0;
};

// The listing of the folder as the grid holds it, every row ticked.
void listRows(FileGrid &grid, const QString &folder, int count)
{
    std::vector<GridRow> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        GridRow row;
        row.fileName = QStringLiteral("f%1.dat").arg(i, 6, 10, QLatin1Char('0'));
        row.extension = QStringLiteral("dat");
        row.location = folder;
        row.check = GridRow::Check::Checked;
        rows.push_back(std::move(row));
    }
    grid.appendRows(std::move(rows));
}

// A numeric sequence; while that method is not built, a prefix stands in for it.
MethodParameters methodParameters(const ProgramSettings &settings, bool numeric)
{
    MethodParameters parameters = defaultMethodParameters(settings);
    if (numeric) {
        parameters.selectedTab = MethodTab::AlphaNumeric;
        parameters.alphaNumeric.txtPadding = QStringLiteral("000000");
        parameters.alphaNumeric.txtStartWith = QStringLiteral("1");
    } else {
        parameters.selectedTab = MethodTab::PrefixSuffix;
        parameters.prefixSuffix.txtPrefix = QStringLiteral("n_");
    }
    return parameters;
}

bool numericAvailable(int count)
{
    FileGrid grid;
    listRows(grid, QStringLiteral("/nowhere"), count);
    ProgramSettings settings;
    MethodParameters parameters = methodParameters(settings, true);
    RenameSession session;
    return session.preview(grid, parameters, settings).previewed;
}

// The same renames as plain C paths, for the bare loop.
std::vector<std::pair<QByteArray, QByteArray>> plannedRenames(const QString &folder, int count,
                                                              bool numeric)
{
    FileGrid grid;
    listRows(grid, folder, count);
    ProgramSettings settings;
    MethodParameters parameters = methodParameters(settings, numeric);
    RenameSession session;
    if (!session.preview(grid, parameters, settings).previewed)
        std::exit(1);
    std::vector<std::pair<QByteArray, QByteArray>> renames;
    for (const CFile &record : session.RenameRecords())
        renames.emplace_back(QFile::encodeName(folder + QLatin1Char('/') + record.OriginalFile),
                             QFile::encodeName(folder + QLatin1Char('/') + record.NewFile));
    return renames;
}

constexpr int kSliceMs = 50;

// The window's way: slices with a deadline each, until the job is done.
template <typename Run> void runInSlices(Run &run)
{
    while (!run.done())
        run.run(QDeadlineTimer(kSliceMs));
}

CoreTimes runCore(const QString &folder, int count, bool numeric, bool sliced)
{
    FileGrid grid;
    listRows(grid, folder, count);
    ProgramSettings settings;
    MethodParameters parameters = methodParameters(settings, numeric);
    RenameSession session;
    session.folderSelected(folder);

    CoreTimes times;
    const auto start = Timer::now();
    const PreviewOutcome preview = session.preview(grid, parameters, settings);
    const auto previewed = Timer::now();
    if (!preview.previewed || session.RenameRecords().Count() != count) {
        std::fprintf(stderr, "preview failed: %s\n",
                     preview.message ? qPrintable(preview.message->text) : "no records");
        std::exit(1);
    }
    const SystemClock clock;
    ApplyOutcome outcome;
    if (sliced) {
        ApplyRun run(session, grid, parameters, settings, clock);
        runInSlices(run);
        outcome = run.takeOutcome();
    } else {
        ApplyRun run(session, grid, parameters, settings, clock);
        run.runToEnd();
        outcome = run.takeOutcome();
    }
    const auto applied = Timer::now();
    if (outcome.RenamedCount != count) {
        std::fprintf(stderr, "apply renamed %d of %d: %s\n", outcome.RenamedCount, count,
                     qPrintable(outcome.summary));
        std::exit(1);
    }
    ExecutionOutcome undone;
    if (sliced) {
        UndoRun run(session, grid, settings);
        runInSlices(run);
        undone = run.takeOutcome();
    } else {
        UndoRun run(session, grid, settings);
        run.runToEnd();
        undone = run.takeOutcome();
    }
    const auto undoneAt = Timer::now();
    if (undone.RenamedCount != count) {
        std::fprintf(stderr, "undo renamed %d of %d\n", undone.RenamedCount, count);
        std::exit(1);
    }
    times.preview = std::chrono::duration<double, std::milli>(previewed - start).count();
    times.apply = std::chrono::duration<double, std::milli>(applied - previewed).count();
    times.undo = std::chrono::duration<double, std::milli>(undoneAt - applied).count();
    return times;
}

struct LoopTimes
{
    double forward = 0;
    double back = 0;
};

// The renames, then the same renames back newest first, as Apply and Undo make them.
LoopTimes runLoop(const std::vector<std::pair<QByteArray, QByteArray>> &renames)
{
    const auto renameAll = [](auto first, auto last, bool back) {
        for (auto it = first; it != last; ++it) {
            const char *from = (back ? it->second : it->first).constData();
            const char *to = (back ? it->first : it->second).constData();
            if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) != 0) {
                std::perror(from);
                std::exit(1);
            }
        }
    };
    const auto start = Timer::now();
    renameAll(renames.begin(), renames.end(), false);
    const auto forward = Timer::now();
    renameAll(renames.rbegin(), renames.rend(), true);
    const auto back = Timer::now();
    return {std::chrono::duration<double, std::milli>(forward - start).count(),
            std::chrono::duration<double, std::milli>(back - forward).count()};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;

    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/corvane-bench-apply-XXXXXX"));
    if (!work.isValid())
        return 1;

    const bool numeric = numericAvailable(count);
    std::printf("method: %s\n", numeric ? "numeric sequence" : "prefix (numeric not built yet)");
    std::vector<double> apply, loop, applyRatio, undo, loopBack, undoRatio, preview;
    std::vector<double> slicedApply, slicedApplyRatio, slicedUndo, slicedUndoRatio;
    for (int round = 0; round < rounds; ++round) {
        const QString coreFolder = work.path() + QStringLiteral("/core%1").arg(round);
        const QString slicedFolder = work.path() + QStringLiteral("/sliced%1").arg(round);
        const QString loopFolder = work.path() + QStringLiteral("/loop%1").arg(round);
        makeFiles(coreFolder, count);
        makeFiles(slicedFolder, count);
        makeFiles(loopFolder, count);
        const auto renames = plannedRenames(loopFolder, count, numeric);
        ::sync();

        CoreTimes coreTimes;
        CoreTimes slicedTimes;
        LoopTimes loopTimes;
        const std::function<void()> runs[] = {
            [&] { coreTimes = runCore(coreFolder, count, numeric, false); },
            [&] { slicedTimes = runCore(slicedFolder, count, numeric, true); },
            [&] { loopTimes = runLoop(renames); },
        };
        for (int i = 0; i < 3; ++i)
            runs[(round + i) % 3]();
        apply.push_back(coreTimes.apply);
        loop.push_back(loopTimes.forward);
        applyRatio.push_back(coreTimes.apply / loopTimes.forward);
        undo.push_back(coreTimes.undo);
        loopBack.push_back(loopTimes.back);
        undoRatio.push_back(coreTimes.undo / loopTimes.back);
        preview.push_back(coreTimes.preview);
        slicedApply.push_back(slicedTimes.apply);
        slicedApplyRatio.push_back(slicedTimes.apply / loopTimes.forward);
        slicedUndo.push_back(slicedTimes.undo);
        slicedUndoRatio.push_back(slicedTimes.undo / loopTimes.back);
        std::printf("round %d: Apply %.1f ms, in slices %.1f ms / loop %.1f ms = %.2f, %.2f; "
                    "Undo %.1f ms, in slices %.1f ms / loop back %.1f ms = %.2f, %.2f\n",
                    round + 1, coreTimes.apply, slicedTimes.apply, loopTimes.forward,
                    applyRatio.back(), slicedApplyRatio.back(), coreTimes.undo, slicedTimes.undo,
                    loopTimes.back, undoRatio.back(), slicedUndoRatio.back());
        QDir(coreFolder).removeRecursively();
        QDir(slicedFolder).removeRecursively();
        QDir(loopFolder).removeRecursively();
    }

    const double perFile = 1000.0 / count;
    const auto line = [&](const char *label, const std::vector<double> &times) {
        std::printf("  %-24s %8.1f ms  %6.1f us/file\n", label, median(times),
                    median(times) * perFile);
    };
    const auto ratio = [](const char *label, const std::vector<double> &ratios,
                          const char *note = nullptr) {
        std::printf("  %-24s %8.2f%s%s\n", label, median(ratios), note ? "     " : "",
                    note ? note : "");
    };
    std::printf("%d files, medians of %d rounds (ratios: median of per-round ratios):\n", count,
                rounds);
    line("Apply (core)", apply);
    line("Apply in 50 ms slices", slicedApply);
    line("renameat2 loop", loop);
    ratio("Apply ratio", applyRatio, "(target <= 1.30)");
    ratio("Apply in slices ratio", slicedApplyRatio, "(target <= 1.30)");
    line("Undo (core)", undo);
    line("Undo in 50 ms slices", slicedUndo);
    line("loop back", loopBack);
    ratio("Undo ratio", undoRatio);
    ratio("Undo in slices ratio", slicedUndoRatio);
    line("preview", preview);
    return 0;
}
