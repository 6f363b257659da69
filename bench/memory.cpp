// The window's memory per row at a million rows, listed and previewed, and the longest time its
// event loop waited while it listed. Runs on the offscreen platform; bench/memory.sh puts the
// figures beside the command line's.
//   bench_memory window DIR ROWS
#include "BenchWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace corvane;

namespace {

long peakKb()
{
    FILE *file = std::fopen("/proc/self/status", "r");
    char line[256];
    long value = -1;
    while (file && std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            value = std::atol(line + 6);
    }
    if (file)
        std::fclose(file);
    return value;
}

void click(frmMain &window, const char *name)
{
    if (auto *button = window.findChild<QAbstractButton *>(QLatin1String(name)))
        button->click();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 || args[1] != QLatin1String("window")) {
        std::fprintf(stderr, "usage: bench_memory window DIR ROWS\n");
        return 2;
    }
    const QString folder = args[2];
    const int expected = args[3].toInt();

    bench::BenchWindow shown;
    frmMain &window = shown.window;
    const long before = peakKb();

    bench::EventGaps gaps;
    gaps.start();
    QElapsedTimer timer;
    timer.start();
    window.selectFolder(folder, false);
    click(window, "cmdSearch");
    const double listSeconds = double(timer.elapsed()) / 1000.0;
    const double longestGapMs = gaps.stop();
    const long listed = peakKb();
    if (window.grid().rows() != expected) {
        std::fprintf(stderr, "listed %d rows, expected %d\n", window.grid().rows(), expected);
        return 1;
    }

    timer.restart();
    click(window, "cmdPreview");
    const double previewSeconds = double(timer.elapsed()) / 1000.0;
    const long previewed = peakKb();
    const int rows = window.grid().rows();
    std::printf("window listed     %8d rows  %6.0f bytes/row  (target: at most 450)  in %.1f s, "
                "longest wait for events %.0f ms (target: at most 50)\n",
                rows, double(listed - before) * 1024.0 / rows, listSeconds, longestGapMs);
    std::printf("window previewed  %8d rows  %6.0f bytes/row  (target: at most 550)  in %.1f s\n",
                rows, double(previewed - before) * 1024.0 / rows, previewSeconds);
    return 0;
}
