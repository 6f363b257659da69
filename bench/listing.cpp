// Lists a folder of many files and a tree of many folders into a grid through the same job the
// window drives (slices of 50 ms, every cell filled), and through `corvane-cli list` as a whole
// program, beside `find -printf` printing name, size and time of the same entries and beside a
// C floor (readdir, one fstatat per entry, a printf of the three fields). Rounds alternate which
// runs first; the figures to compare are the ratios. "memory" mode lists once in a fresh process
// and reports the peak memory per row.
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
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <string>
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

// Runs a program with its output to /dev/null; the seconds it took.
double timeProgram(const char *program, std::vector<QByteArray> arguments)
{
    const auto start = Timer::now();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (QByteArray &each : arguments)
        argv.push_back(each.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(program);
        std::exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", program);
        std::exit(1);
    }
    return seconds(Timer::now() - start);
}

double timeFind(const QByteArray &folder)
{
    return timeProgram("find", {"find", folder, "-printf", "%f %s %T@\\n"});
}

double timeCli(const QByteArray &cli, const QByteArray &settings, const QByteArray &folder,
               bool recursive)
{
    std::vector<QByteArray> arguments{cli, "list", "--settings", settings};
    if (recursive)
        arguments.emplace_back("--recurse");
    arguments.push_back(folder);
    return timeProgram(cli.constData(), arguments);
}

// What any lister pays: the folder's entries, one fstatat each, a line of name, size and time.
void floorList(int parent, const char *name, FILE *out, bool recursive)
{
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *dir = ::fdopendir(fd);
    std::vector<std::string> subfolders;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat info;
        if (::fstatat(fd, entry->d_name, &info, 0) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            if (recursive)
                subfolders.emplace_back(entry->d_name);
            continue;
        }
        std::fprintf(out, "%s %lld %lld\n", entry->d_name, static_cast<long long>(info.st_size),
                     static_cast<long long>(info.st_mtim.tv_sec));
    }
    for (const std::string &sub : subfolders)
        floorList(fd, sub.c_str(), out, recursive);
    ::closedir(dir);
}

double timeFloor(const QByteArray &folder, bool recursive)
{
    FILE *out = std::fopen("/dev/null", "w");
    const auto start = Timer::now();
    floorList(AT_FDCWD, folder.constData(), out, recursive);
    std::fflush(out);
    const double elapsed = seconds(Timer::now() - start);
    std::fclose(out);
    return elapsed;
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

    // corvane-cli with an empty settings file: the defaults, whatever the build's folder holds.
    const QByteArray cli = qgetenv("CORVANE_BENCH_BUILD") + "/bin/corvane-cli";
    const QByteArray settings = QFile::encodeName(base) + "/Settings.ini";
    if (FILE *empty = std::fopen(settings.constData(), "w"))
        std::fclose(empty);

    struct Case
    {
        const char *what;
        QByteArray folder;
        bool recursive;
        int rows;
        double target;
        std::vector<double> core, cli, find, floor;
        double longestSlice = 0;
    };
    Case cases[] = {{"one folder", flat, false, files, 1.3, {}, {}, {}, {}},
                    {"tree", tree, true, treeFolders * perFolder, 1.5, {}, {}, {}, {}}};
    for (Case &c : cases) {
        const QString folder = QFile::decodeName(c.folder);
        const auto runs = [&](int order) {
            // Each round starts with another of the four, so drift hits all alike.
            for (int k = 0; k < 4; ++k) {
                switch ((k + order) % 4) {
                case 0:
                    c.find.push_back(timeFind(c.folder));
                    break;
                case 1:
                    c.core.push_back(timeCore(folder, c.recursive, c.rows, &c.longestSlice));
                    break;
                case 2:
                    c.cli.push_back(timeCli(cli, settings, c.folder, c.recursive));
                    break;
                default:
                    c.floor.push_back(timeFloor(c.folder, c.recursive));
                    break;
                }
            }
        };
        // One unmeasured round warms the page cache.
        runs(0);
        c = Case{c.what, c.folder, c.recursive, c.rows, c.target, {}, {}, {}, {}};
        for (int round = 0; round < rounds; ++round)
            runs(round);
        const double core = median(c.core), list = median(c.cli), find = median(c.find),
                     floor = median(c.floor);
        const auto verdict = [&](double ratio) { return ratio <= c.target ? "" : ", MISSED"; };
        std::printf("%-11s %7d rows  find -printf %7.1f ms (%.2f us/row)  C floor %7.1f ms "
                    "(find / floor %.2f)\n",
                    c.what, c.rows, find * 1e3, find * 1e6 / c.rows, floor * 1e3, find / floor);
        std::printf("  window's listing  %7.1f ms  ratio to find %.2f (target: at most %.1f%s)  "
                    "to the floor %.2f  longest slice %.0f ms (50 ms asked)\n",
                    core * 1e3, core / find, c.target, verdict(core / find), core / floor,
                    c.longestSlice * 1e3);
        std::printf("  corvane-cli list  %7.1f ms  ratio to find %.2f (target: at most %.1f%s)  "
                    "to the floor %.2f\n",
                    list * 1e3, list / find, c.target, verdict(list / find), list / floor);
    }
    return 0;
}
