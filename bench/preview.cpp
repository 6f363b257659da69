// A numeric preview over many grid rows through the session (validation, clearing the column,
// the sequence with a padding mask and the base name, the names written into the grid), beside
// a bare loop that builds the same names into a vector, and a batch of three steps (a
// replacement, the same numbering, a case change) beside the numbering alone. Rounds alternate
// which runs first; the figures to compare are the ratios.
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
using bench::seconds;
using bench::Timer;

namespace {

std::vector<GridRow> makeRows(int count)
{
    std::vector<GridRow> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        GridRow row;
        row.fileName = QStringLiteral("photo_%1.jpg").arg(i);
        row.extension = QStringLiteral("jpg");
        row.location = QStringLiteral("/home/user/Pictures");
        row.check = GridRow::Check::Checked;
        rows.push_back(std::move(row));
    }
    return rows;
}

MethodParameters numbering(const ProgramSettings &settings)
{
    MethodParameters parameters = defaultMethodParameters(settings);
    parameters.alphaNumeric.txtPadding = QStringLiteral("000000");
    parameters.alphaNumeric.txtStartWith = QStringLiteral("1");
    parameters.alphaNumeric.chkInsertBefore = true;
    return parameters;
}

// Replace "photo_" with "Img-", number as above, then lower the whole name.
MethodParameters threeSteps(const ProgramSettings &settings)
{
    MethodParameters replace = defaultMethodParameters(settings);
    replace.selectedTab = MethodTab::ReplaceRemove;
    replace.replaceRemove.txtReplaceThis = QStringLiteral("photo_");
    replace.replaceRemove.txtReplaceWith = QStringLiteral("Img-");
    MethodParameters lower = defaultMethodParameters(settings);
    lower.selectedTab = MethodTab::General;
    lower.general.cmbNewFileNameFormat = QStringLiteral("Lower Case");
    MethodParameters batch = defaultMethodParameters(settings);
    batch.steps = {RenameStep{replace}, RenameStep{numbering(settings)}, RenameStep{lower}};
    return batch;
}

double corePreview(FileGrid &grid, const ProgramSettings &settings, MethodParameters parameters)
{
    RenameSession session;
    const auto start = Timer::now();
    const PreviewOutcome outcome = session.preview(grid, parameters, settings);
    const double elapsed = seconds(start);
    if (!outcome.previewed || session.RenameRecords().Count() != grid.rows()) {
        std::fprintf(stderr, "preview failed\n");
        std::exit(1);
    }
    return elapsed;
}

// The same names, each padded to six digits after the base name, with nothing else around.
double bareLoop(const std::vector<GridRow> &rows, std::vector<QString> &names)
{
    const auto start = Timer::now();
    names.clear();
    names.reserve(rows.size());
    qulonglong value = 1;
    for (const GridRow &row : rows) {
        const qsizetype dot = row.fileName.lastIndexOf(QLatin1Char('.'));
        QString digits = QString::number(value++);
        if (digits.size() < 6)
            digits.prepend(QString(6 - digits.size(), QLatin1Char('0')));
        names.push_back(row.fileName.left(dot) + digits + QLatin1Char('.') + row.extension);
    }
    return seconds(start);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;

    const std::vector<GridRow> rows = makeRows(count);
    FileGrid grid;
    grid.appendRows(rows);
    const ProgramSettings settings;
    std::vector<QString> names;

    std::vector<double> core;
    std::vector<double> bare;
    std::vector<double> steps;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            core.push_back(corePreview(grid, settings, numbering(settings)));
            bare.push_back(bareLoop(rows, names));
            steps.push_back(corePreview(grid, settings, threeSteps(settings)));
        } else {
            steps.push_back(corePreview(grid, settings, threeSteps(settings)));
            bare.push_back(bareLoop(rows, names));
            core.push_back(corePreview(grid, settings, numbering(settings)));
        }
    }
    std::sort(core.begin(), core.end());
    std::sort(bare.begin(), bare.end());
    const double coreMedian = core[core.size() / 2];
    const double bareMedian = bare[bare.size() / 2];
    std::printf("preview of %d rows (median of %d rounds)\n", count, rounds);
    std::printf("  session preview: %8.2f ms  %6.3f us/row\n", coreMedian * 1e3,
                coreMedian * 1e6 / count);
    std::printf("  bare name loop:  %8.2f ms  %6.3f us/row\n", bareMedian * 1e3,
                bareMedian * 1e6 / count);
    std::printf("  ratio preview / bare loop: %.2f (the bare loop is the floor)\n",
                coreMedian / bareMedian);
    const double stepsMedian = bench::median(steps);
    std::printf("  three-step preview (replace, number, lower case): %8.2f ms  %6.3f us/row\n",
                stepsMedian * 1e3, stepsMedian * 1e6 / count);
    std::printf("  ratio three steps / one step: %.2f (at most 2.5)\n", stepsMedian / coreMedian);
    return 0;
}
