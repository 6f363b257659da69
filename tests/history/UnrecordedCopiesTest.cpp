#include "history/TagBatch.h"

#include "TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace corvane;
using corvane::test::TempFolder;

namespace {

// A small MP3: an ID3v2.3 tag of some length, then audio of its own.
QByteArray song(char title, int tagLength, char audio)
{
    QByteArray bytes("ID3\x03\0\0\0\0", 8);
    bytes += char(tagLength >> 7) + QByteArray(1, char(tagLength & 0x7f));
    bytes += "TIT2" + QByteArray(3, '\0') + char(2) + QByteArray(2, '\0') + '\0' + title;
    bytes += QByteArray(tagLength - 12, '\0');
    bytes += QByteArray("\xff\xfb\x90\x00", 4) + QByteArray(600, audio);
    return bytes;
}

QStringList hiddenIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeIf([](const QString &name) { return !name.startsWith('.'); });
    names.sort();
    return names;
}

} // namespace

// What a tag write that kept no history left when it was killed, found by the names of its
// copies: a part of a copy goes; a whole copy of a song that holds the same audio goes (the
// write is done or never happened); a whole copy meant for a song with two names, killed while
// it was copied in, is copied in whole; anything else stays, as it may be someone's only copy.
TEST(UnrecordedCopiesTest, WhatAnUnrecordedWriteLeftIsTidiedOrFinished)
{
    TempFolder dir;
    const QByteArray old = song('a', 40, 'x');
    const QByteArray grown = song('b', 400, 'x');
    const QString written = dir.writeFile("songs/song.mp3", old);
    dir.writeFile("songs/other.mp3", old);
    dir.writeFile("songs/.song.mp3.corvane-unrecorded", grown);
    dir.writeFile("songs/.song.mp3.corvane-unrecorded-k3j9a.part", grown.first(100));
    dir.writeFile("songs/.other.mp3.corvane-unrecorded", song('b', 400, 'y'));
    dir.writeFile("songs/.gone.mp3.corvane-unrecorded", grown);
    dir.writeFile("songs/.song.mp3.corvane-unrecorded-X", grown);
    dir.writeFile("songs/.song.mp3.corvane-copy", grown);
    // A song with two names, half of its new content copied in.
    const QString linked = dir.writeFile("songs/linked.mp3", grown.first(grown.size() / 2));
    ASSERT_EQ(::link(QFile::encodeName(linked).constData(),
                     QFile::encodeName(dir.filePath("songs/second.mp3")).constData()),
              0);
    dir.writeFile("songs/.linked.mp3.corvane-unrecorded-into", grown);

    // Any of the folder's songs names the folder.
    TagBatch::settleUnrecordedCopies({written});
    EXPECT_EQ(hiddenIn(dir.filePath("songs")),
              (QStringList{".gone.mp3.corvane-unrecorded", ".other.mp3.corvane-unrecorded",
                           ".song.mp3.corvane-copy", ".song.mp3.corvane-unrecorded-X"}));
    EXPECT_EQ(dir.readFile("songs/song.mp3"), old);
    EXPECT_EQ(dir.readFile("songs/other.mp3"), old);
    EXPECT_EQ(dir.readFile("songs/linked.mp3"), grown);
    EXPECT_EQ(dir.readFile("songs/second.mp3"), grown);
}
