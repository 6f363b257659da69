// The window's view over a grid of 100,000 rows: what the view adds to the core's own work
// (sorting, previewing, ticking every row), and how long one repaint of a screenful takes
// against the 16.7 ms a 60 Hz display gives a frame. Runs on the offscreen platform.
#include "BenchWindow.h"
#include "FileGridView.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "engine/RenameSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace corvane;

namespace {

constexpr int kRows = 100000;
constexpr int kRounds = 5;

std::vector<GridRow> makeRows()
{
    std::vector<GridRow> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        GridRow row;
        row.fileName = QStringLiteral("IMG_%1.jpg").arg(kRows - i, 6, 10, QLatin1Char('0'));
        row.sizeBytes = qint64((i * 7919) % 50000) * 1024;
        row.setType(QStringLiteral("JPEG image"));
        row.modifiedKnown = true;
        row.modifiedKey = 1798083000; // 24-Dec-2026, 03:30 at UTC
        row.location = QStringLiteral("/tmp/photos");
        row.extension = QStringLiteral("jpg");
        row.check = GridRow::Check::Checked;
        rows.push_back(std::move(row));
    }
    return rows;
}

double millis(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct Figures
{
    std::vector<double> bare, windowed;
    double median(std::vector<double> v) const
    {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::BenchWindow shown;
    frmMain &window = shown.window;
    ProgramSettings &settings = shown.settings;

    FileGrid bareGrid;
    RenameSession bareSession;
    MethodParameters parameters = defaultMethodParameters(settings);

    Figures sort, preview, tick;
    std::vector<double> paints;
    for (int round = 0; round < kRounds; ++round) {
        // Alternate bare and windowed so drift on a shared machine hits both alike.
        bareGrid.clear();
        bareGrid.appendRows(makeRows());
        window.grid().clear();
        window.grid().appendRows(makeRows());
        QApplication::processEvents();

        sort.bare.push_back(
            millis([&] { bareGrid.sortByColumn(FileGrid::Size, Qt::AscendingOrder); }));
        sort.windowed.push_back(millis([&] {
            window.gridView()->sortByHeader(FileGrid::Size);
            window.gridView()->viewport()->repaint();
        }));
        preview.bare.push_back(
            millis([&] { (void)bareSession.preview(bareGrid, parameters, settings); }));
        preview.windowed.push_back(millis([&] {
            MethodParameters p = parameters;
            (void)window.session().preview(window.grid(), p, settings);
            window.gridView()->viewport()->repaint();
        }));
        tick.bare.push_back(millis([&] { bareGrid.invertChecks(); }));
        tick.windowed.push_back(millis([&] {
            window.grid().invertChecks();
            window.gridView()->viewport()->repaint();
        }));
        QScrollBar *bar = window.gridView()->verticalScrollBar();
        for (int step = 0; step < 20; ++step) {
            bar->setValue(bar->maximum() * step / 20);
            paints.push_back(millis([&] { window.gridView()->viewport()->repaint(); }));
        }
    }

    std::printf("grid view over %d rows, median of %d alternating rounds\n", kRows, kRounds);
    std::printf("%-26s %10s %10s %8s\n", "work", "core ms", "window ms", "ratio");
    const std::pair<const char *, Figures *> rows[] = {
        {"sort by Size", &sort}, {"preview (numbering)", &preview}, {"invert every check", &tick}};
    for (const auto &[name, f] : rows) {
        const double b = f->median(f->bare), w = f->median(f->windowed);
        std::printf("%-26s %10.2f %10.2f %7.2fx\n", name, b, w, w / b);
    }
    std::sort(paints.begin(), paints.end());
    std::printf(
        "repaint of one screenful: median %.2f ms, worst %.2f ms (a 60 Hz frame: 16.7 ms)\n",
        paints[paints.size() / 2], paints.back());
    return 0;
}
