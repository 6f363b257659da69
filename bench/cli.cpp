// Helper of bench/cli.sh: makes the folders the command line is timed on, and times two shell
// commands against each other in one alternating run (a warm-up of each first, then rounds that
// alternate which side runs first), printing both medians and the median of per-round ratios.
//
//   bench_cli files DIR COUNT      a folder of COUNT files of varied names, sizes and times
//   bench_cli mp3 DIR COUNT        COUNT small MP3 files with an ID3v2.3 and an ID3v1 tag
//   bench_cli pair ROUNDS TARGET LABEL COMMAND REFLABEL REFCOMMAND [SETUP]
//
// Commands run through /bin/sh -c with standard output discarded; a command that fails stops the
// run. SETUP, when given, runs untimed before every round (and before the warm-up), for work that
// changes the disk such as a rename of a fresh copy.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using Timer = std::chrono::steady_clock;

namespace {

[[noreturn]] void fail(const std::string &what)
{
    std::perror(what.c_str());
    std::exit(1);
}

// Kinds a real folder holds: plain extensions in both cases, multi-dot names, names without
// extension, and whole names the type database knows.
const char *const kNames[] = {
    "track%06d.mp3", "IMG_%06d.JPG", "notes %06d.txt", "backup-%06d.tar.gz", "doc%06d.pdf",
    "clip%06d.mkv",  "data%06d",     "src%06d.C",      "page%06d.1",         "sheet%06d.ods"};

void makeFiles(const std::string &folder, int count)
{
    ::mkdir(folder.c_str(), 0755);
    char path[4096];
    char name[256];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, kNames[i % 10], i);
        std::snprintf(path, sizeof path, "%s/%s", folder.c_str(), name);
        const int fd = ::open(path, O_CREAT | O_WRONLY | O_TRUNC, 0644);
        if (fd < 0)
            fail(path);
        // Sizes up to a few megabytes without writing the bytes, times over several years.
        if (::ftruncate(fd, off_t((i * 7919LL) % 5000000)) != 0)
            fail(path);
        const time_t when = 1500000000 + (i * 86413LL) % 250000000;
        const struct timespec times[2] = {{when, 0}, {when, 0}};
        ::futimens(fd, times);
        ::close(fd);
    }
}

void appendBe32(std::string &out, unsigned value)
{
    for (int shift : {24, 16, 8, 0})
        out += static_cast<char>((value >> shift) & 0xFF);
}

void appendFrame(std::string &out, const char *id, const std::string &data)
{
    out += id;
    appendBe32(out, static_cast<unsigned>(data.size()));
    out += std::string(2, '\0');
    out += data;
}

std::string field(const std::string &text, size_t size)
{
    std::string padded = text.substr(0, size);
    padded.resize(size, '\0');
    return padded;
}

// A typical small file: an ID3v2.3 tag with the usual text frames, a comment and some padding,
// a few MPEG audio frames, and an ID3v1.1 tag with a track number at the end.
std::string sampleMp3(int i)
{
    const std::string n = std::to_string(i);
    const std::string latin1(1, '\0');
    std::string frames;
    appendFrame(frames, "TIT2", latin1 + "Title " + n);
    appendFrame(frames, "TPE1", latin1 + "Artist " + std::to_string(i % 37));
    appendFrame(frames, "TALB", latin1 + "Album " + std::to_string(i % 11));
    appendFrame(frames, "TYER", latin1 + "2004");
    appendFrame(frames, "TRCK", latin1 + std::to_string(i % 20 + 1));
    appendFrame(frames, "TCON", latin1 + "(17)Rock");
    appendFrame(frames, "TCOM", latin1 + "Composer");
    appendFrame(frames, "COMM", latin1 + "eng" + std::string(1, '\0') + "A comment " + n);
    const unsigned padding = 1024;
    const unsigned size = static_cast<unsigned>(frames.size()) + padding;
    std::string file("ID3\x03\0\0", 6);
    for (int shift : {21, 14, 7, 0})
        file += static_cast<char>((size >> shift) & 0x7F);
    file += frames;
    file += std::string(padding, '\0');
    for (int f = 0; f < 12; ++f) {
        std::string mpeg(417, static_cast<char>(f + i));
        mpeg.replace(0, 4, "\xFF\xFB\x90\x64", 4);
        file += mpeg;
    }
    file += "TAG" + field("Title " + n, 30) + field("Artist", 30) + field("Album", 30) + "2004" +
            field("A comment", 28) + std::string(1, '\0') + static_cast<char>(i % 20 + 1) +
            static_cast<char>(17);
    return file;
}

void makeMp3s(const std::string &folder, int count)
{
    ::mkdir(folder.c_str(), 0755);
    char path[4096];
    for (int i = 0; i < count; ++i) {
        std::snprintf(path, sizeof path, "%s/song%05d.mp3", folder.c_str(), i);
        const std::string bytes = sampleMp3(i);
        const int fd = ::open(path, O_CREAT | O_WRONLY | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
            fail(path);
        ::close(fd);
    }
}

void runShell(const std::string &command, bool discardOutput)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (discardOutput)
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char shell[] = "/bin/sh";
    char dashC[] = "-c";
    std::string text = command;
    char *argv[] = {shell, dashC, text.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ) != 0)
        fail("/bin/sh");
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (::waitpid(pid, &status, 0) < 0)
        fail("waitpid");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "command failed (status %d): %s\n", status, command.c_str());
        std::exit(1);
    }
}

double timeShell(const std::string &command)
{
    const auto start = Timer::now();
    runShell(command, true);
    return std::chrono::duration<double, std::milli>(Timer::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int pair(int rounds, double target, const std::string &label, const std::string &command,
         const std::string &refLabel, const std::string &refCommand, const std::string &setup)
{
    const auto prepare = [&] {
        if (!setup.empty())
            runShell(setup, true);
    };
    prepare();
    timeShell(command);
    timeShell(refCommand);

    std::vector<double> ours;
    std::vector<double> theirs;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        double a = 0;
        double b = 0;
        if (round % 2 == 0) {
            a = timeShell(command);
            b = timeShell(refCommand);
        } else {
            b = timeShell(refCommand);
            a = timeShell(command);
        }
        ours.push_back(a);
        theirs.push_back(b);
        ratios.push_back(a / b);
    }
    const double ratio = median(ratios);
    std::printf("  %-13s %8.1f ms   %-12s %8.1f ms   ratio %5.2f  (target <= %.2f%s)\n",
                label.c_str(), median(ours), refLabel.c_str(), median(theirs), ratio, target,
                ratio <= target ? "" : ", MISSED");
    std::fflush(stdout);
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: bench_cli files|mp3 DIR COUNT\n"
                         "       bench_cli pair ROUNDS TARGET LABEL COMMAND REFLABEL REFCOMMAND "
                         "[SETUP]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return usage();
    const std::string mode = argv[1];
    if ((mode == "files" || mode == "mp3") && argc == 4) {
        const int count = std::atoi(argv[3]);
        if (mode == "files")
            makeFiles(argv[2], count);
        else
            makeMp3s(argv[2], count);
        return 0;
    }
    if (mode == "pair" && (argc == 8 || argc == 9))
        return pair(std::atoi(argv[2]), std::atof(argv[3]), argv[4], argv[5], argv[6], argv[7],
                    argc == 9 ? argv[8] : std::string());
    return usage();
}
