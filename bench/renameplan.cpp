// The rename plan: what the check of a batch costs at preview (100,000 rows, every new name
// looked up in a real folder) beside the preview it is part of, and an Apply of a shift
// (1 to 2, ..., n to n + 1, every rename waiting for the next) beside a bare loop of renameat2
// calls in the best order (from the end). Rounds alternate which runs first; compare the ratios.
#include "discovery/FileGrid.h"
#include "engine/CFiles.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "engine/RenameCheck.h"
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
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace corvane;
using bench::median;
using bench::Timer;

namespace {

double msSince(Timer::time_point start)
{
    return std::chrono::duration<double, std::milli>(Timer::now() - start).count();
}

QString numbered(int i)
{
    return QString::number(i) + QStringLiteral(".jpg");
}

void makeFiles(const QString &folder, int first, int count, const char *pattern)
{
    QDir().mkpath(folder);
    const QByteArray base = QFile::encodeName(folder);
    for (int i = first; i < first + count; ++i) {
        char path[4096];
        std::snprintf(path, sizeof path, pattern, base.constData(), i);
        const int fd = ::open(path, O_CREAT | O_WRONLY | O_EXCL, 0644);
        if (fd < 0) {
            std::perror(path);
            std::exit(1);
        }
        ::close(fd);
    }
}

void listRows(FileGrid &grid, const QString &folder, const std::vector<QString> &names)
{
    std::vector<GridRow> rows;
    rows.reserve(names.size());
    for (const QString &name : names) {
        GridRow row;
        row.fileName = name;
        row.extension = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
        row.location = folder;
        row.check = GridRow::Check::Checked;
        rows.push_back(std::move(row));
    }
    grid.appendRows(std::move(rows));
}

// Part one: a prefix preview of many files, and the check alone over its records.
void checkCost(const QString &work, int count, int rounds)
{
    const QString folder = work + QStringLiteral("/check");
    makeFiles(folder, 0, count, "%s/f%06d.dat");
    std::vector<QString> names;
    for (int i = 0; i < count; ++i)
        names.push_back(QStringLiteral("f%1.dat").arg(i, 6, 10, QLatin1Char('0')));
    FileGrid grid;
    listRows(grid, folder, names);
    ProgramSettings settings;
    MethodParameters parameters = defaultMethodParameters(settings);
    parameters.selectedTab = MethodTab::PrefixSuffix;
    parameters.prefixSuffix.txtPrefix = QStringLiteral("n_");

    std::vector<double> previews, checks, perRow, share, reads;
    for (int round = 0; round < rounds; ++round) {
        double preview = 0;
        double check = 0;
        {
            // The floor of any check that looks at what the folder holds: reading it once.
            const auto start = Timer::now();
            DIR *dir = ::opendir(QFile::encodeName(folder).constData());
            int entries = 0;
            while (::readdir(dir))
                ++entries;
            ::closedir(dir);
            reads.push_back(msSince(start) * 1000.0 / count);
            if (entries < count)
                std::exit(1);
        }
        RenameSession session;
        session.folderSelected(folder);
        const auto runPreview = [&] {
            const auto start = Timer::now();
            if (!session.preview(grid, parameters, settings).previewed)
                std::exit(1);
            preview = msSince(start);
        };
        const auto runCheck = [&] {
            const auto start = Timer::now();
            const RenameCheckResult result = checkRenames(session.RenameRecords().records());
            check = msSince(start);
            if (result.errorCount != 0)
                std::exit(1);
        };
        // The check needs records: the first round previews first; later rounds alternate.
        if (round % 2 == 0) {
            runPreview();
            runCheck();
        } else {
            runCheck();
            runPreview();
        }
        previews.push_back(preview - check); // the preview holds one check of its own
        checks.push_back(check);
        perRow.push_back(check * 1000.0 / count);
        share.push_back(check / (preview - check));
    }
    std::printf("check of %d rows: %.1f ms = %.3f us a row (target at most 0.3; reading the "
                "folder alone %.3f us a row); preview without it %.1f ms; check / preview "
                "without it = %.2f\n",
                count, median(checks), median(perRow), median(reads), median(previews),
                median(share));
}

// Part two: the shift through Apply, and the same renames by hand from the end.
void shiftApply(const QString &work, int count, int rounds)
{
    std::vector<double> applies, loops, ratios;
    for (int round = 0; round < rounds; ++round) {
        const QString coreFolder = work + QStringLiteral("/shift%1").arg(round);
        const QString loopFolder = work + QStringLiteral("/loop%1").arg(round);
        makeFiles(coreFolder, 1, count, "%s/%d.jpg");
        makeFiles(loopFolder, 1, count, "%s/%d.jpg");
        ::sync();

        double apply = 0;
        double loop = 0;
        const auto runApply = [&] {
            std::vector<QString> names;
            for (int i = 1; i <= count; ++i)
                names.push_back(numbered(i));
            FileGrid grid;
            listRows(grid, coreFolder, names);
            CFiles records;
            for (int i = 1; i <= count; ++i)
                records.Add(CFile{numbered(i), numbered(i + 1), i, coreFolder});
            ProgramSettings settings;
            const MethodParameters parameters = defaultMethodParameters(settings);
            const SystemClock clock;
            const auto start = Timer::now();
            ApplyRun run(records, grid, parameters, settings, clock);
            run.runToEnd();
            apply = msSince(start);
            if (run.outcome().RenamedCount != count) {
                std::fprintf(stderr, "apply renamed %d of %d\n", run.outcome().RenamedCount, count);
                std::exit(1);
            }
        };
        const auto runLoop = [&] {
            const QByteArray base = QFile::encodeName(loopFolder);
            std::vector<std::pair<QByteArray, QByteArray>> renames;
            for (int i = count; i >= 1; --i)
                renames.emplace_back(base + '/' + QByteArray::number(i) + ".jpg",
                                     base + '/' + QByteArray::number(i + 1) + ".jpg");
            const auto start = Timer::now();
            for (const auto &[from, to] : renames) {
                if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(),
                                RENAME_NOREPLACE) != 0) {
                    std::perror(from.constData());
                    std::exit(1);
                }
            }
            loop = msSince(start);
        };
        if (round % 2 == 0) {
            runApply();
            runLoop();
        } else {
            runLoop();
            runApply();
        }
        applies.push_back(apply);
        loops.push_back(loop);
        ratios.push_back(apply / loop);
        std::printf("round %d: shift Apply %.1f ms / renameat2 from the end %.1f ms = %.2f\n",
                    round + 1, apply, loop, ratios.back());
    }
    std::printf("shift of %d files: Apply %.1f ms / floor %.1f ms = %.2f (median of rounds; "
                "target at most 1.2)\n",
                count, median(applies), median(loops), median(ratios));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int checkRows = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int shiftFiles = argc > 2 ? std::atoi(argv[2]) : 10000;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 7;
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/corvane-bench-plan-XXXXXX"));
    if (!work.isValid())
        return 1;
    checkCost(work.path(), checkRows, rounds);
    shiftApply(work.path(), shiftFiles, rounds);
    return 0;
}
