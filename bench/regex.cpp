// A Replace preview of many grid rows through the session with the regular expression box
// ticked (a pattern with a group, the group put back into the name) beside the same preview of
// a plain-text replace with the same effect. Rounds alternate which runs first; the figure to
// compare is the ratio.
#include "discovery/FileGrid.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "engine/RenameSession.h"
#include "settings/ProgramSettings.h"

#include "BenchTiming.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace corvane;
using bench::median;
using bench::Timer;

namespace {

std::vector<GridRow> makeRows(int count)
{
    std::vector<GridRow> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        GridRow row;
        row.fileName = QStringLiteral("IMG_%1 holiday.jpg").arg(i, 6, 10, QLatin1Char('0'));
        row.extension = QStringLiteral("jpg");
        row.location = QStringLiteral("/home/user/Pictures");
        row.check = GridRow::Check::Checked;
        rows.push_back(std::move(row));
    }
    return rows;
}

double preview(FileGrid &grid, const ProgramSettings &settings, bool regex)
{
    RenameSession session;
    MethodParameters parameters = defaultMethodParameters(settings);
    parameters.selectedTab = MethodTab::ReplaceRemove;
    ReplaceRemoveParameters &p = parameters.replaceRemove;
    p.chkRegularExpression = regex;
    p.txtReplaceThis = regex ? QStringLiteral("IMG_(\\d+)") : QStringLiteral("IMG_");
    p.txtReplaceWith = regex ? QStringLiteral("Photo $1") : QStringLiteral("Photo ");
    const auto start = Timer::now();
    const PreviewOutcome outcome = session.preview(grid, parameters, settings);
    const double elapsed = std::chrono::duration<double>(Timer::now() - start).count();
    if (!outcome.previewed || session.RenameRecords().Count() != grid.rows() ||
        session.RenameRecords().Item(1).NewFile != QLatin1String("Photo 000000 holiday.jpg")) {
        std::fprintf(stderr, "preview failed\n");
        std::exit(1);
    }
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;

    FileGrid grid;
    grid.appendRows(makeRows(count));
    const ProgramSettings settings;
    std::vector<double> regex;
    std::vector<double> plain;
    for (int round = 0; round < rounds; ++round) {
        const bool regexFirst = round % 2 == 0;
        (regexFirst ? regex : plain).push_back(preview(grid, settings, regexFirst));
        (regexFirst ? plain : regex).push_back(preview(grid, settings, !regexFirst));
    }
    const double r = median(regex);
    const double t = median(plain);
    std::printf("replace preview of %d rows (median of %d rounds)\n", count, rounds);
    std::printf("  regular expression: %8.2f ms  %6.3f us/row\n", r * 1e3, r * 1e6 / count);
    std::printf("  plain text:         %8.2f ms  %6.3f us/row\n", t * 1e3, t * 1e6 / count);
    std::printf("  ratio regex / plain: %.2f (target: at most 2)\n", r / t);
    return 0;
}
