// Preview as you type in the window: how long after the last key the new names of 10,000 rows
// stand in the grid (against 150 ms), and the longest wait between two rounds of the window's
// event loop while 100,000 rows follow a key (against 50 ms), each beside the preview button's
// own time for the same rows. Runs on the offscreen platform.
#include "LivePreview.h"
#include "BenchTiming.h"
#include "BenchWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>
#include <vector>

using namespace corvane;

namespace {

constexpr int kRounds = 5;

std::vector<GridRow> makeRows(int count)
{
    std::vector<GridRow> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        GridRow row;
        row.fileName = QStringLiteral("IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
        row.setType(QStringLiteral("JPEG image"));
        row.location = QStringLiteral("/tmp/photos");
        row.extension = QStringLiteral("jpg");
        row.check = GridRow::Check::Checked;
        rows.push_back(std::move(row));
    }
    return rows;
}

struct Round
{
    double buttonMs = 0;
    double liveMs = 0;
    double longestGapMs = 0;
};

// One key typed into the prefix, then the event loop runs until the last row shows it.
Round measure(frmMain &window, ProgramSettings &settings, QLineEdit *prefix, int round)
{
    Round figures;
    const int last = window.grid().rows();
    auto *preview = window.findChild<QAbstractButton *>(QStringLiteral("cmdPreview"));

    settings.PreviewAsYouType = 0;
    prefix->setText(QStringLiteral("b%1_").arg(round));
    QElapsedTimer clock;
    clock.start();
    preview->click();
    figures.buttonMs = double(clock.nsecsElapsed()) / 1e6;

    settings.PreviewAsYouType = 1;
    const QString expected = QStringLiteral("k%1_").arg(round);
    bench::EventGaps gaps;
    prefix->setText(expected); // the last key
    clock.restart();
    gaps.start();
    while (!window.grid().cellText(last, FileGrid::NewFileName).startsWith(expected))
        QApplication::processEvents();
    figures.liveMs = double(clock.nsecsElapsed()) / 1e6;
    figures.longestGapMs = gaps.stop();
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::BenchWindow shown;
    frmMain &window = shown.window;
    ProgramSettings &settings = shown.settings;
    window.clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    auto *prefix = window.findChild<QLineEdit *>(QStringLiteral("txtPrefix"));
    QApplication::processEvents();

    std::printf("preview as you type (wait after the last key: %d ms), median of %d rounds\n",
                LivePreview::kDelayMs, kRounds);
    std::printf("%-8s %12s %14s %16s %10s\n", "rows", "button ms", "after key ms", "longest gap ms",
                "target");
    for (const int rows : {10000, 100000}) {
        window.grid().clear();
        window.grid().appendRows(makeRows(rows));
        QApplication::processEvents();
        std::vector<double> button, live, gap;
        for (int round = 0; round < kRounds; ++round) {
            const Round r = measure(window, settings, prefix, round);
            button.push_back(r.buttonMs);
            live.push_back(r.liveMs);
            gap.push_back(r.longestGapMs);
        }
        const double b = bench::median(button), l = bench::median(live), g = bench::median(gap);
        if (rows == 10000)
            std::printf("%-8d %12.1f %14.1f %16.1f %10s  after key / 150 ms: %.2fx\n", rows, b, l,
                        g, "150 ms", l / 150.0);
        else
            std::printf("%-8d %12.1f %14.1f %16.1f %10s  longest gap / 50 ms: %.2fx\n", rows, b, l,
                        g, "50 ms", g / 50.0);
    }
    return 0;
}
