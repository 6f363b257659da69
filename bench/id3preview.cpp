// An ID3 mask preview over many small tagged MP3 files: run to its end through the session, and
// driven in slices as the window drives it (50 ms, and one file per slice), beside a bare loop
// that only reads both tags of every file. Rounds alternate their order; the figures to compare
// are the ratios.
#include "discovery/FileGrid.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "engine/PreviewRun.h"
#include "engine/RenameSession.h"
#include "settings/ProgramSettings.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include "BenchTiming.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace corvane;
using bench::median;
using bench::seconds;
using bench::Timer;

namespace {

QByteArray textFrame(const char *id, const QByteArray &text)
{
    const QByteArray payload = '\0' + text;
    QByteArray bytes(id, 4);
    const auto size = static_cast<quint32>(payload.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((size >> shift) & 0xFF);
    return bytes + QByteArray(2, '\0') + payload;
}

QByteArray song(int i)
{
    const QByteArray n = QByteArray::number(i);
    const QByteArray body = textFrame("TPE1", "Artist " + n) + textFrame("TIT2", "Title " + n) +
                            textFrame("TALB", "Album") + QByteArray(256, '\0');
    QByteArray bytes("ID3\x03\0\0", 6);
    const auto size = static_cast<quint32>(body.size());
    for (int shift = 21; shift >= 0; shift -= 7)
        bytes += static_cast<char>((size >> shift) & 0x7F);
    bytes += body + QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(4000, '\x11');
    QByteArray v1 = "TAG" + ("Title " + n).leftJustified(30, ' ');
    v1 += QByteArray("Artist").leftJustified(30, ' ') + QByteArray("Album").leftJustified(30, ' ');
    v1 += "2001" + QByteArray(30, '\0') + '\x11';
    return bytes + v1;
}

MethodParameters maskParameters(const ProgramSettings &settings)
{
    MethodParameters parameters = defaultMethodParameters(settings);
    parameters.selectedTab = MethodTab::ID3Tag;
    parameters.id3Mask.txtMaskPreview =
        QStringLiteral("<ID3V2!Artist> - <ID3V2!Album> - <ID3V1!Title> (<ID3V1!Year>).mp3");
    return parameters;
}

void check(const RenameSession &session, const FileGrid &grid, bool previewed)
{
    if (!previewed || session.RenameRecords().Count() != grid.rows()) {
        std::fprintf(stderr, "preview failed\n");
        std::exit(1);
    }
}

double toEnd(FileGrid &grid, const ProgramSettings &settings)
{
    RenameSession session;
    MethodParameters parameters = maskParameters(settings);
    const auto start = Timer::now();
    const PreviewOutcome outcome = session.preview(grid, parameters, settings);
    const double elapsed = seconds(start);
    check(session, grid, outcome.previewed);
    return elapsed;
}

double sliced(FileGrid &grid, const ProgramSettings &settings, int sliceMs)
{
    RenameSession session;
    MethodParameters parameters = maskParameters(settings);
    const auto start = Timer::now();
    PreviewRun run(session, grid, parameters, settings);
    while (!run.done())
        run.run(QDeadlineTimer(sliceMs));
    const double elapsed = seconds(start);
    check(session, grid, run.outcome().previewed);
    return elapsed;
}

double bareReads(const FileGrid &grid)
{
    const auto start = Timer::now();
    cMP3ID3v1 v1;
    cMP3ID3v2 v2;
    for (int r = 1; r <= grid.rows(); ++r) {
        const QString path = grid.rowPath(r);
        v1.setMP3File(path);
        v2.setMP3File(path);
    }
    return seconds(start);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;

    QTemporaryDir dir;
    FileGrid grid;
    for (int i = 0; i < count; ++i) {
        GridRow row;
        row.fileName = QStringLiteral("song%1.mp3").arg(i);
        row.extension = QStringLiteral("mp3");
        row.location = dir.path();
        row.check = GridRow::Check::Checked;
        QFile file(dir.filePath(row.fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(song(i)) < 0)
            return 1;
        grid.appendRow(row);
    }
    const ProgramSettings settings;

    const std::array<const char *, 4> names = {"preview run to its end", "50 ms slices",
                                               "one file per slice", "bare tag reads"};
    const std::array<std::function<double()>, 4> runs = {
        [&] { return toEnd(grid, settings); }, [&] { return sliced(grid, settings, 50); },
        [&] { return sliced(grid, settings, 0); }, [&] { return bareReads(grid); }};
    std::array<std::vector<double>, 4> times;
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < runs.size(); ++k) {
            const size_t which = (k + static_cast<size_t>(round)) % runs.size();
            times[which].push_back(runs[which]());
        }
    }
    std::printf("ID3 mask preview of %d small MP3 files, warm cache (median of %d rounds)\n", count,
                rounds);
    const double reference = median(times[0]);
    for (size_t k = 0; k < runs.size(); ++k) {
        const double m = median(times[k]);
        std::printf("  %-24s %8.2f ms  %6.2f us/file  ratio to run to end: %.2f\n", names[k],
                    m * 1e3, m * 1e6 / count, m / reference);
    }
    return 0;
}
