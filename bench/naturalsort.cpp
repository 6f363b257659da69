// Sorting 100,000 rows by "File Name" in natural order (digit runs by value, letters without
// case) beside the plain case-insensitive collation key a header click used before: what the
// natural order costs. Both sort the same rows with keys worked out once per row, measured
// alternately in one run.
#include "discovery/FileGrid.h"
#include "discovery/NaturalOrder.h"

#include "BenchTiming.h"

#include <QCollator>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace corvane;
using bench::median;

namespace {

constexpr int kRows = 100000;
constexpr int kRounds = 7;

QStringList makeNames()
{
    // Camera names, tracks with and without leading zeros, mixed case.
    QStringList names;
    names.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        const int n = (i * 7919) % kRows;
        switch (i % 4) {
        case 0:
            names << QStringLiteral("IMG_%1.jpg").arg(n);
            break;
        case 1:
            names << QStringLiteral("Track%1 - Artist.mp3").arg(n % 300);
            break;
        case 2:
            names << QStringLiteral("holiday %1 day %2.JPG").arg(n % 2027).arg(n % 31);
            break;
        default:
            names << QStringLiteral("Scan%1.pdf").arg(n, 6, 10, QLatin1Char('0'));
        }
    }
    return names;
}

template <typename Key> double sortMillis(const QStringList &names, Key key)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<decltype(key(names.front()))> keys;
    keys.reserve(size_t(names.size()));
    for (const QString &name : names)
        keys.push_back(key(name));
    std::vector<int> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList names = makeNames();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const NaturalOrder natural;
    std::vector<double> plain;
    std::vector<double> naturalTimes;
    for (int round = 0; round < kRounds; ++round) {
        plain.push_back(sortMillis(names, [&](const QString &n) { return collator.sortKey(n); }));
        naturalTimes.push_back(sortMillis(names, [&](const QString &n) { return natural.key(n); }));
    }
    // The grid itself, as a header click runs it.
    FileGrid grid;
    std::vector<GridRow> rows;
    for (const QString &name : names) {
        GridRow row;
        row.fileName = name;
        rows.push_back(std::move(row));
    }
    grid.appendRows(std::move(rows));
    QElapsedTimer timer;
    timer.start();
    grid.sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    const double gridMs = double(timer.nsecsElapsed()) / 1e6;

    std::printf("sort %d names, median of %d rounds\n", kRows, kRounds);
    std::printf("  plain collation key     %8.1f ms\n", median(plain));
    std::printf("  natural order key       %8.1f ms   (%.2fx the plain key)\n",
                median(naturalTimes), median(naturalTimes) / median(plain));
    std::printf("  grid header click       %8.1f ms   (one run, natural order)\n", gridMs);
    return 0;
}
