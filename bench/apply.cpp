// Apply over a folder of many files, through the same core code the window uses (a grid of
// listed rows, a numeric preview, Apply), beside a bare loop of renameat2 calls on an identical
// folder. Rounds alternate which runs first; the figures to compare are the ratios.
#include "execution/Apply.h"
#include "discovery/FileGrid.h"
#include "engine/MethodParameters.h"
#include "engine/RenameSession.h"
#include "settings/ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace corvane;
using Timer = std::chrono::steady_clock;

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

CoreTimes runCore(const QString &folder, int count, bool numeric)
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
    const ApplyOutcome outcome = Apply(session, grid, parameters, settings);
    const auto applied = Timer::now();
    if (outcome.RenamedCount != count) {
        std::fprintf(stderr, "apply renamed %d of %d: %s\n", outcome.RenamedCount, count,
                     qPrintable(outcome.summary));
        std::exit(1);
    }
    times.preview = std::chrono::duration<double, std::milli>(previewed - start).count();
    times.apply = std::chrono::duration<double, std::milli>(applied - previewed).count();
    return times;
}

double runLoop(const std::vector<std::pair<QByteArray, QByteArray>> &renames)
{
    const auto start = Timer::now();
    for (const auto &[from, to] : renames) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) !=
            0) {
            std::perror(from.constData());
            std::exit(1);
        }
    }
    return std::chrono::duration<double, std::milli>(Timer::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    std::vector<double> core, loop, preview, ratios;
    for (int round = 0; round < rounds; ++round) {
        const QString coreFolder = work.path() + QStringLiteral("/core%1").arg(round);
        const QString loopFolder = work.path() + QStringLiteral("/loop%1").arg(round);
        makeFiles(coreFolder, count);
        makeFiles(loopFolder, count);
        const auto renames = plannedRenames(loopFolder, count, numeric);
        ::sync();

        CoreTimes coreTimes;
        double loopTime = 0;
        if (round % 2 == 0) {
            coreTimes = runCore(coreFolder, count, numeric);
            loopTime = runLoop(renames);
        } else {
            loopTime = runLoop(renames);
            coreTimes = runCore(coreFolder, count, numeric);
        }
        core.push_back(coreTimes.apply);
        preview.push_back(coreTimes.preview);
        loop.push_back(loopTime);
        ratios.push_back(coreTimes.apply / loopTime);
        std::printf(
            "round %d: Apply %.1f ms, renameat2 loop %.1f ms, ratio %.2f (preview %.1f ms)\n",
            round + 1, coreTimes.apply, loopTime, coreTimes.apply / loopTime, coreTimes.preview);
        QDir(coreFolder).removeRecursively();
        QDir(loopFolder).removeRecursively();
    }

    const double perFile = 1000.0 / count;
    std::printf("apply %d files, median of %d rounds:\n", count, rounds);
    std::printf("  Apply (core)      %8.1f ms  %6.1f us/file\n", median(core),
                median(core) * perFile);
    std::printf("  renameat2 loop    %8.1f ms  %6.1f us/file\n", median(loop),
                median(loop) * perFile);
    std::printf("  ratio             %8.2f     (median of per-round ratios; target <= 1.30)\n",
                median(ratios));
    std::printf("  preview           %8.1f ms  %6.1f us/file (not in the ratio)\n", median(preview),
                median(preview) * perFile);
    return 0;
}
