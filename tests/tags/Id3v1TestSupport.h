#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <taglib/id3v1tag.h>
#include <taglib/mpegfile.h>

#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvane::test {

// MPEG-1 Layer III frames (128 kbit/s, 44.1 kHz, 417 bytes each) with a marker byte per
// frame, so any shifted or damaged audio byte shows.
inline QByteArray mpegAudio(int frames)
{
    QByteArray audio;
    for (int i = 0; i < frames; ++i) {
        QByteArray frame(417, static_cast<char>(i + 1));
        frame[0] = '\xFF';
        frame[1] = '\xFB';
        frame[2] = '\x90';
        frame[3] = '\x64';
        audio += frame;
    }
    return audio;
}

struct Id3v1Fields
{
    QByteArray title, artist, album, year, comment;
    char zeroByte = 0;
    char track = 0;
    char genre = '\xFF';
    char padding = '\0';
};

inline QByteArray id3v1Bytes(const Id3v1Fields &f, const QByteArray &marker = "TAG")
{
    const auto put = [&](const QByteArray &value, int width) {
        return value.left(width) + QByteArray(width - qMin<int>(width, value.size()), f.padding);
    };
    QByteArray tag = marker + put(f.title, 30) + put(f.artist, 30) + put(f.album, 30) +
                     put(f.year, 4) + put(f.comment, 28);
    tag += f.zeroByte;
    tag += f.track;
    tag += f.genre;
    return tag;
}

// The 32-byte header or footer of an APE tag that holds no items.
inline QByteArray apeHeaderOrFooter(bool header, quint32 tagSize = 32, bool tagHasHeader = false)
{
    QByteArray block("APETAGEX");
    block += QByteArray("\xD0\x07\0\0", 4); // version 2000
    for (int i = 0; i < 4; ++i)
        block += static_cast<char>((tagSize >> (8 * i)) & 0xFF);
    block += QByteArray(4, '\0'); // item count
    block += QByteArray("\0\0\0", 3) +
             static_cast<char>((tagHasHeader ? 0x80 : 0) | (header ? 0x20 : 0)); // flags
    block += QByteArray(8, '\0');
    return block;
}

struct TagLibId3v1
{
    bool valid = false;
    bool hasId3v1 = false;
    bool hasApe = false;
    QString title, artist, album, comment;
    unsigned year = 0, track = 0, genre = 255;

    bool operator==(const TagLibId3v1 &) const = default;
};

// What an independent reader makes of the file's ID3v1 tag.
inline TagLibId3v1 readWithTagLib(const QString &path)
{
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    TagLibId3v1 view;
    view.valid = file.isValid();
    view.hasId3v1 = file.hasID3v1Tag();
    view.hasApe = file.hasAPETag();
    if (TagLib::ID3v1::Tag *tag = file.ID3v1Tag()) {
        view.title = QString::fromStdWString(tag->title().toWString());
        view.artist = QString::fromStdWString(tag->artist().toWString());
        view.album = QString::fromStdWString(tag->album().toWString());
        view.comment = QString::fromStdWString(tag->comment().toWString());
        view.year = tag->year();
        view.track = tag->track();
        view.genre = tag->genreNumber();
    }
    return view;
}

// Runs the check in a forked child and returns its verdict, so a test can change what only
// that process is allowed (its user, its limits) without touching the test runner.
inline bool runInChild(const std::function<bool()> &check)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(check() ? 0 : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Root ignores permission bits; a real refusal needs an ordinary user.
inline bool dropToUnprivilegedUser()
{
    if (geteuid() != 0)
        return true;
    return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

inline ino_t inodeOf(const QString &path)
{
    struct stat st = {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_ino;
}

} // namespace corvane::test
