// Lists a folder of many files and a tree of many folders into a grid through the same job the
// window drives (slices of 50 ms, every cell filled), beside `find -printf` printing name, size
// and time of the same entries. Rounds alternate which runs first; the figures to compare are
// the ratios. "memory" mode lists once in a fresh process and reports the peak memory per row.
#include "discovery/FileGrid.h"
#include "discovery/FileTypeNames.h"
#include "discovery/FolderListing.h"

#include "BenchTiming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace corvane;
using bench::median;
using bench::Timer;

namespace {

// Names of the kinds a real folder holds: plain extensions in both cases, multi-dot names,
// names without extension, and whole names the type database knows.
const char *const kNames[] = {
    "track%06d.mp3", "IMG_%06d.JPG", "notes %06d.txt", "backup-%06d.tar.gz", "doc%06d.pdf",
    "clip%06d.mkv",  "data%06d",     "src%06d.C",      "page%06d.1",         "sheet%06d.ods"};

void makeFile(const char *path, int i)
{
    const int fd = ::open(path, O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd < 0) {
        std::perror(path);
        std::exit(1);
    }
    // Sizes from empty to a few megabytes, without writing the bytes.
    if (::ftruncate(fd, off_t((i * 7919LL) % 5000000)) != 0)
        std::perror(path);
    // Times over several years, so that daylight-saving changes are crossed.
    const struct timespec times[2] = {{1500000000 + (i * 86413LL) % 250000000, 0},
                                      {1500000000 + (i * 86413LL) % 250000000, 0}};
    ::futimens(fd, times);
    ::close(fd);
}

void makeFlat(const QByteArray &folder, int count)
{
    ::mkdir(folder.constData(), 0755);
    char name[256];
    char path[4096];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, kNames[i % 10], i);
        std::snprintf(path, sizeof path, "%s/%s", folder.constData(), name);
        makeFile(path, i);
    }
}

void makeTree(const QByteArray &folder, int folders, int filesPerFolder)
{
    ::mkdir(folder.constData(), 0755);
    char path[4096];
    char name[256];
    int file = 0;
    // Twenty top folders, each holding the rest of its share as second-level folders.
    const int top = 20;
    for (int f = 0; f < folders; ++f) {
        if (f < top)
            std::snprintf(path, sizeof path, "%s/dir%03d", folder.constData(), f);
        else
            std::snprintf(path, sizeof path, "%s/dir%03d/sub%03d", folder.constData(), f % top, f);
        ::mkdir(path, 0755);
        for (int i = 0; i < filesPerFolder; ++i, ++file) {
            std::snprintf(name, sizeof name, kNames[file % 10], file);
            char full[4400];
            std::snprintf(full, sizeof full, "%s/%s", path, name);
            makeFile(full, file);
        }
    }
}

double seconds(Timer::duration d)
{
    return std::chrono::duration<double>(d).count();
}

double timeFind(const QByteArray &folder)
{
    const auto start = Timer::now();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char arg0[] = "find";
    char format[] = "-printf";
    char printFormat[] = "%f %s %T@\\n";
    char *argv[] = {arg0, const_cast<char *>(folder.constData()), format, printFormat, nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "find", &actions, nullptr, argv, environ) != 0) {
        std::perror("find");
        std::exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return seconds(Timer::now() - start);
}

SearchOptions optionsFor(const QString &folder, bool recursive)
{
    SearchOptions options;
    options.folder = folder;
    options.includeSubfolders = recursive;
    options.recurseAllowed = recursive;
    return options;
}

// The window's loop: slices of 50 ms until the job is done.
int listInSlices(FileGrid &grid, const SearchOptions &options)
{
    FolderListing job(options);
    while (!job.done())
        job.run(grid, QDeadlineTimer(50));
    return grid.rows();
}

double timeCore(const QString &folder, bool recursive, int expected, double *longestSlice = nullptr)
{
    FileGrid grid;
    const auto start = Timer::now();
    FolderListing job(optionsFor(folder, recursive));
    double longest = 0;
    while (!job.done()) {
        const auto sliceStart = Timer::now();
        job.run(grid, QDeadlineTimer(50));
        longest = std::max(longest, seconds(Timer::now() - sliceStart));
    }
    const double elapsed = seconds(Timer::now() - start);
    if (grid.rows() != expected) {
        std::fprintf(stderr, "listed %d rows, expected %d\n", grid.rows(), expected);
        std::exit(1);
    }
    if (longestSlice)
        *longestSlice = std::max(*longestSlice, longest);
    return elapsed;
}

long statusKb(const char *key)
{
    FILE *file = std::fopen("/proc/self/status", "r");
    char line[256];
    long value = -1;
    const size_t keyLength = std::strlen(key);
    while (file && std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, key, keyLength) == 0)
            value = std::atol(line + keyLength + 1);
    }
    if (file)
        std::fclose(file);
    return value;
}

int memoryMode(const QString &folder, bool recursive)
{
    // Warm the type database and the locale first: they are shared by every listing.
    {
        FileTypeNames warm;
    }
    const long before = statusKb("VmHWM:");
    FileGrid grid;
    const int rows = listInSlices(grid, optionsFor(folder, recursive));
    const long after = statusKb("VmHWM:");
    std::printf("%-24s %8d rows  peak +%7ld KB  %6.0f bytes/row  (target: at most 1024)\n",
                recursive ? "tree, memory" : "one folder, memory", rows, after - before,
                double(after - before) * 1024.0 / rows);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("memory"))
        return memoryMode(args[2], args[3] == QLatin1String("tree"));
    if (args.size() < 3 || (args[1] != QLatin1String("make") && args[1] != QLatin1String("time"))) {
        std::fprintf(stderr, "usage: bench_listing make|time DIR [files] [rounds]\n"
                             "       bench_listing memory FOLDER flat|tree\n");
        return 2;
    }
    const QString base = args[2];
    const int files = args.size() > 3 ? args[3].toInt() : 100000;
    const int rounds = args.size() > 4 ? args[4].toInt() : 5;
    const QByteArray flat = QFile::encodeName(base + QStringLiteral("/flat"));
    const QByteArray tree = QFile::encodeName(base + QStringLiteral("/tree"));
    const int treeFolders = 500;
    const int perFolder = 40;

    if (args[1] == QLatin1String("make")) {
        makeFlat(flat, files);
        makeTree(tree, treeFolders, perFolder);
        return 0;
    }

    {
        auto start = Timer::now();
        FileTypeNames names;
        std::printf("type database globs, read once per process: %.1f ms\n",
                    seconds(Timer::now() - start) * 1e3);
        // The type text per name: memoised against the database's own lookup.
        QStringList sample;
        char name[256];
        for (int i = 0; i < 20000; ++i) {
            std::snprintf(name, sizeof name, kNames[i % 10], i);
            sample << QString::fromUtf8(name);
        }
        qsizetype sink = 0;
        start = Timer::now();
        for (const QString &each : sample)
            sink += names.describe(each).size();
        const double memo = seconds(Timer::now() - start) / double(sample.size());
        start = Timer::now();
        for (const QString &each : sample)
            sink += names.describeDirectly(each).size();
        const double direct = seconds(Timer::now() - start) / double(sample.size());
        std::printf("type text per name: memo %.2f us, direct lookup %.2f us (ratio %.3f)%s\n",
                    memo * 1e6, direct * 1e6, memo / direct, sink ? "" : " ");
    }

    struct Case
    {
        const char *what;
        QByteArray folder;
        bool recursive;
        int rows;
        std::vector<double> core, find;
        double longestSlice = 0;
    };
    Case cases[] = {{"one folder", flat, false, files, {}, {}},
                    {"tree", tree, true, treeFolders * perFolder, {}, {}}};
    for (Case &c : cases) {
        // One unmeasured run of each warms the page cache.
        timeFind(c.folder);
        timeCore(QFile::decodeName(c.folder), c.recursive, c.rows);
        for (int round = 0; round < rounds; ++round) {
            if (round % 2 == 0) {
                c.find.push_back(timeFind(c.folder));
                c.core.push_back(
                    timeCore(QFile::decodeName(c.folder), c.recursive, c.rows, &c.longestSlice));
            } else {
                c.core.push_back(
                    timeCore(QFile::decodeName(c.folder), c.recursive, c.rows, &c.longestSlice));
                c.find.push_back(timeFind(c.folder));
            }
        }
        const double core = median(c.core);
        const double find = median(c.find);
        std::printf(
            "%-11s %7d rows  listing %7.1f ms (%.2f us/row)  find -printf %7.1f ms (%.2f us/row)  "
            "ratio %.2f (target: at most 2)  longest slice %.0f ms (50 ms asked)\n",
            c.what, c.rows, core * 1e3, core * 1e6 / c.rows, find * 1e3, find * 1e6 / c.rows,
            core / find, c.longestSlice * 1e3);
    }
    return 0;
}
