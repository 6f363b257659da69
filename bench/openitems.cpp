// A window opened on 100,000 files named from several folders: the time until their rows stand
// in the grid, beside the same rows made in one go by the core, and the longest wait between two
// rounds of the window's event loop meanwhile (against 50 ms, and beside the window's listing of
// one folder of as many files). Runs on the offscreen platform.
#include "BenchWindow.h"
#include "discovery/FileTypeNames.h"
#include "discovery/OpenRequest.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace corvane;

namespace {

constexpr int kFolders = 4;
constexpr int kFiles = 100000;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QStringList paths;
    paths.reserve(kFiles);
    for (int f = 0; f < kFolders; ++f)
        QDir(dir.path()).mkdir(QString::number(f));
    QDir(dir.path()).mkdir(QStringLiteral("all"));
    for (int i = 0; i < kFiles; ++i) {
        const QString path =
            dir.path() +
            QStringLiteral("/%1/IMG_%2.jpg").arg(i % kFolders).arg(i, 6, 10, QLatin1Char('0'));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        paths << path;
        QFile same(dir.path() + QStringLiteral("/all/IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0')));
        if (!same.open(QIODevice::WriteOnly))
            return 1;
    }

    // The core's rows in one go: what the window did before it sliced the work.
    QElapsedTimer clock;
    clock.start();
    const OpenRequest request = openRequestFor(paths);
    const double requestMs = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    FileGrid grid;
    FileTypeNames types;
    listRequestedItems(grid, request, types);
    const double oneGoMs = double(clock.nsecsElapsed()) / 1e6;

    bench::BenchWindow shown;
    frmMain &window = shown.window;

    // The longest wait between two rounds of the window's event loop while it opens paths.
    const auto opened = [&window](const QStringList &given, double &totalMs) {
        bench::EventGaps gaps;
        QElapsedTimer total;
        total.start();
        gaps.start();
        window.openPaths(given);
        totalMs = double(total.nsecsElapsed()) / 1e6;
        return gaps.stop();
    };
    // The same number of files as one folder: the window's own sliced folder listing.
    double folderMs = 0;
    const double folderGapMs = opened({dir.path() + QStringLiteral("/all")}, folderMs);
    const int folderRows = window.grid().rows();
    double windowMs = 0;
    const double longestGapMs = opened(paths, windowMs);

    std::printf("open the window on %d files named from %d folders (%d rows listed)\n", kFiles,
                kFolders, window.grid().rows());
    std::printf("%-24s %12s %16s %10s\n", "", "total ms", "longest gap ms", "target");
    std::printf("%-24s %12.1f %16s %10s\n", "core: what was named", requestMs, "-", "");
    std::printf("%-24s %12.1f %16s %10s\n", "core rows in one go", oneGoMs, "-", "");
    std::printf("%-24s %12.1f %16.1f %10s  longest gap / 50 ms: %.2fx, total / one go: %.2fx\n",
                "window, named files", windowMs, longestGapMs, "50 ms", longestGapMs / 50.0,
                windowMs / oneGoMs);
    std::printf("%-24s %12.1f %16.1f %10s  longest gap / the folder's: %.2fx (%d rows)\n",
                "window, one folder", folderMs, folderGapMs, "", longestGapMs / folderGapMs,
                folderRows);
    return 0;
}
