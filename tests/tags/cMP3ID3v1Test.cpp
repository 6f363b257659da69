#include "tags/cMP3ID3v1.h"

#include "Id3v1TestSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/resource.h>

#include <csignal>

using namespace corvane;
using namespace corvane::test;

namespace {

const QByteArray kAudio = mpegAudio(3);

Id3v1Fields sampleFields()
{
    Id3v1Fields f;
    f.title = "Night Drive";
    f.artist = "The Testers";
    f.album = "Fixtures";
    f.year = "1999";
    f.comment = "ripped";
    f.track = 7;
    f.genre = 17;
    return f;
}

cMP3ID3v1 readTag(const QString &path)
{
    cMP3ID3v1 tag;
    tag.setMP3File(path);
    return tag;
}

} // namespace

TEST(cMP3ID3v1Test, ReadKeepsFieldsAtTheirFullWidth)
{
    TempFolder dir;
    Id3v1Fields f = sampleFields();
    f.title = "Abcd";
    f.year = "12";
    f.padding = '\0';
    const cMP3ID3v1 nulPadded = readTag(dir.writeFile("nul.mp3", kAudio + id3v1Bytes(f)));
    ASSERT_TRUE(nulPadded.HasID3v1Tag());
    EXPECT_EQ(nulPadded.Title(), QString("Abcd") + QString(26, QChar(0)));
    EXPECT_EQ(nulPadded.Year(), QString("12") + QString(2, QChar(0)));
    EXPECT_EQ(nulPadded.Comment().size(), 28);
    EXPECT_EQ(nulPadded.Track(), 7);
    EXPECT_EQ(nulPadded.Genre(), 17);
    EXPECT_EQ(nulPadded.GenreName(nulPadded.Genre()), "Rock");

    f.padding = ' ';
    const cMP3ID3v1 spacePadded = readTag(dir.writeFile("space.mp3", kAudio + id3v1Bytes(f)));
    EXPECT_EQ(spacePadded.Title(), QString("Abcd") + QString(26, ' '));
    EXPECT_EQ(spacePadded.Artist(), QString("The Testers").leftJustified(30, ' '));
    EXPECT_EQ(spacePadded.Album().size(), 30);
}

TEST(cMP3ID3v1Test, OnlyAnExactMarkerAtTheTagPositionIsATag)
{
    TempFolder dir;
    const QByteArray tag = id3v1Bytes(sampleFields());
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool tagged;
    };
    const Case cases[] = {
        {"one byte of audio", QByteArray("x") + tag, true},
        {"tag alone", tag, false},
        {"shorter than a tag", tag.left(100), false},
        {"lower-case marker", kAudio + id3v1Bytes(sampleFields(), "tag"), false},
        {"marker one byte early", kAudio + tag + "x", false},
        {"APE footer", kAudio + QByteArray(96, 'a') + apeHeaderOrFooter(false), false},
        // An APE tag of header, 67 bytes of items and footer puts the header's marker
        // 131 bytes from the end, its "TAG" right where an ID3v1 tag would start.
        {"APE header 131 bytes from the end",
         kAudio + apeHeaderOrFooter(true, 99, true) + QByteArray(67, 'i') +
             apeHeaderOrFooter(false, 99, true),
         false},
        {"audio ending in APE before a tag", kAudio + "AP" + tag, true},
    };
    for (const Case &c : cases) {
        const cMP3ID3v1 read = readTag(dir.writeFile("f.mp3", c.bytes));
        EXPECT_EQ(read.HasID3v1Tag(), c.tagged) << c.name;
        if (!c.tagged) {
            EXPECT_EQ(read.Title(), "") << c.name;
            EXPECT_EQ(read.Genre(), 255) << c.name;
            EXPECT_EQ(read.GenreName(read.Genre()), "") << c.name;
        }
    }
}

TEST(cMP3ID3v1Test, ReadOfAMissingFileResetsTheFieldsAndDescribesTheFailure)
{
    TempFolder dir;
    cMP3ID3v1 tag;
    tag.setMP3File(dir.writeFile("a.mp3", kAudio + id3v1Bytes(sampleFields())));
    ASSERT_TRUE(tag.HasID3v1Tag());
    EXPECT_EQ(tag.ErrorDescription(), "");

    const QString missing = dir.filePath("missing.mp3");
    tag.setMP3File(missing);
    EXPECT_FALSE(tag.HasID3v1Tag());
    EXPECT_EQ(tag.Artist(), "");
    EXPECT_EQ(tag.Track(), 0);
    EXPECT_EQ(tag.Genre(), 255);
    EXPECT_TRUE(tag.ErrorDescription().contains(missing));
    EXPECT_FALSE(tag.readStatus().ok());
    EXPECT_EQ(tag.readStatus().error(), tag.ErrorDescription());
    EXPECT_FALSE(QFile::exists(missing));

    // The read's outcome is the last read's; the description stays until the next failure.
    tag.setMP3File(dir.filePath("a.mp3"));
    EXPECT_TRUE(tag.readStatus().ok());
    EXPECT_TRUE(tag.ErrorDescription().contains(missing));
}

TEST(cMP3ID3v1Test, WriteOverAnExistingTagPadsAndCutsInPlace)
{
    TempFolder dir;
    Id3v1Fields f = sampleFields();
    f.title = QByteArray(30, 'T');
    const QString path = dir.writeFile("a.mp3", kAudio + id3v1Bytes(f));
    const ino_t inode = inodeOf(path);

    cMP3ID3v1 tag;
    tag.setMP3File(path);
    tag.setTitle("abc");
    tag.setArtist(QString(30, 'A') + "BCDEF");
    tag.setYear("20245");
    tag.setAlbum("");
    ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();

    const QByteArray bytes = dir.readFile("a.mp3");
    ASSERT_EQ(bytes.size(), kAudio.size() + 128);
    EXPECT_EQ(inodeOf(path), inode);
    EXPECT_EQ(bytes.left(kAudio.size()), kAudio);
    const QByteArray written = bytes.right(128);
    EXPECT_EQ(written.mid(0, 3), "TAG");
    EXPECT_EQ(written.mid(3, 30), "abc" + QByteArray(27, ' '));
    EXPECT_EQ(written.mid(33, 30), QByteArray(30, 'A'));
    EXPECT_EQ(written.mid(63, 30), QByteArray(30, ' '));
    EXPECT_EQ(written.mid(93, 4), "2024");
    EXPECT_EQ(written.mid(97, 28), "ripped" + QByteArray(22, '\0')) << "kept as read";
    EXPECT_EQ(written[125], '\0');
    EXPECT_EQ(written[126], 7) << "the track read survives a write that does not set it";
    EXPECT_EQ(written[127], 17);

    const TagLibId3v1 check = readWithTagLib(path);
    EXPECT_TRUE(check.valid);
    EXPECT_TRUE(check.hasId3v1);
    EXPECT_EQ(check.title, "abc");
    EXPECT_EQ(check.artist, QString(30, 'A'));
    EXPECT_EQ(check.album, "");
    EXPECT_EQ(check.year, 2024u);
    EXPECT_EQ(check.comment, "ripped");
    EXPECT_EQ(check.track, 7u);
    EXPECT_EQ(check.genre, 17u);
}

TEST(cMP3ID3v1Test, WriteWithoutATagAppendsExactly128Bytes)
{
    TempFolder dir;
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool keepsApe;
    };
    const Case cases[] = {
        {"no tag", kAudio, false},
        {"lower-case marker", kAudio + id3v1Bytes(sampleFields(), "tag"), false},
        {"APE tag at the end", kAudio + QByteArray(96, 'a') + apeHeaderOrFooter(false), true},
        {"APE header where a tag would start",
         kAudio + apeHeaderOrFooter(true, 99, true) + QByteArray(67, 'i') +
             apeHeaderOrFooter(false, 99, true),
         true},
    };
    for (const Case &c : cases) {
        const QString path = dir.writeFile("f.mp3", c.bytes);
        const ino_t inode = inodeOf(path);
        cMP3ID3v1 tag;
        tag.setMP3File(path);
        tag.setTitle("New");
        tag.setTrack(3);
        tag.setGenre(13);
        ASSERT_TRUE(tag.UpdateTag()) << c.name;
        EXPECT_FALSE(tag.HasID3v1Tag()) << "refreshed only by the next read";

        const QByteArray bytes = dir.readFile("f.mp3");
        ASSERT_EQ(bytes.size(), c.bytes.size() + 128) << c.name;
        EXPECT_EQ(inodeOf(path), inode) << c.name;
        EXPECT_EQ(bytes.left(c.bytes.size()), c.bytes) << c.name;
        EXPECT_EQ(bytes.right(128), "TAG" + QByteArray("New").leftJustified(30, ' ') +
                                        QByteArray(92, ' ') + QByteArray("\0\x03\x0D", 3))
            << c.name;

        const TagLibId3v1 check = readWithTagLib(path);
        EXPECT_TRUE(check.valid) << c.name;
        EXPECT_EQ(check.title, "New") << c.name;
        EXPECT_EQ(check.track, 3u) << c.name;
        EXPECT_EQ(check.genre, 13u) << c.name;
        EXPECT_EQ(check.hasApe, c.keepsApe) << c.name;
    }
}

TEST(cMP3ID3v1Test, ReadThenWriteWithoutChangesKeepsEveryByte)
{
    TempFolder dir;
    Id3v1Fields nulPadded = sampleFields();
    Id3v1Fields spacePadded = sampleFields();
    spacePadded.padding = ' ';
    Id3v1Fields highBytes = sampleFields();
    highBytes.title = "\x80\x81\x8D\x8F\x90\x9D\x9F\xE9\xFF";
    Id3v1Fields olderLayout = sampleFields();
    olderLayout.comment = QByteArray(28, 'c');
    olderLayout.zeroByte = 'x';
    olderLayout.track = 'y';

    for (const Id3v1Fields &f : {nulPadded, spacePadded, highBytes, olderLayout}) {
        const QByteArray original = kAudio + id3v1Bytes(f);
        const QString path = dir.writeFile("f.mp3", original);
        cMP3ID3v1 tag;
        tag.setMP3File(path);
        ASSERT_TRUE(tag.UpdateTag());
        EXPECT_EQ(dir.readFile("f.mp3"), original) << f.title.toStdString();
    }
}

TEST(cMP3ID3v1Test, OlderLayoutHasNoTrackAndKeepsItsCommentTailUnlessCommentOrTrackIsSet)
{
    TempFolder dir;
    Id3v1Fields f = sampleFields();
    f.comment = QByteArray(28, 'c');
    f.zeroByte = 'x';
    f.track = 'y';
    const QByteArray original = kAudio + id3v1Bytes(f);

    cMP3ID3v1 tag = readTag(dir.writeFile("f.mp3", original));
    EXPECT_EQ(tag.Track(), 0);
    EXPECT_EQ(tag.Comment(), QString(28, 'c'));

    tag.setTitle("Other");
    ASSERT_TRUE(tag.UpdateTag());
    QByteArray bytes = dir.readFile("f.mp3");
    EXPECT_EQ(bytes.mid(bytes.size() - 3, 2), "xy");
    EXPECT_EQ(readWithTagLib(dir.filePath("f.mp3")).title, "Other");

    struct Case
    {
        const char *name;
        std::function<void(cMP3ID3v1 &)> let;
        QByteArray comment;
        char track;
    };
    const Case cases[] = {
        {"comment set", [](cMP3ID3v1 &t) { t.setComment("short"); },
         QByteArray("short").leftJustified(28, ' '), 0},
        {"track set", [](cMP3ID3v1 &t) { t.setTrack(4); }, QByteArray(28, 'c'), 4},
    };
    for (const Case &c : cases) {
        const QString path = dir.writeFile("f.mp3", original);
        cMP3ID3v1 t = readTag(path);
        c.let(t);
        ASSERT_TRUE(t.UpdateTag()) << c.name;
        bytes = dir.readFile("f.mp3");
        EXPECT_EQ(bytes.mid(bytes.size() - 31, 28), c.comment) << c.name;
        EXPECT_EQ(bytes[bytes.size() - 3], '\0') << c.name;
        EXPECT_EQ(bytes[bytes.size() - 2], c.track) << c.name;
        EXPECT_EQ(readWithTagLib(path).track, static_cast<unsigned>(c.track)) << c.name;
    }
}

TEST(cMP3ID3v1Test, TextGoesThroughTheCodePage)
{
    TempFolder dir;
    const QString path = dir.writeFile("f.mp3", kAudio);
    cMP3ID3v1 tag;
    tag.setMP3File(path);
    tag.setTitle("Caf\u00e9 \u20ac");
    tag.setArtist("\u6f22\u5b57");
    ASSERT_TRUE(tag.UpdateTag());
    const QByteArray written = dir.readFile("f.mp3").right(128);
    EXPECT_EQ(written.mid(3, 6), "Caf\xe9 \x80");
    EXPECT_EQ(written.mid(33, 3), "?? ");

    const cMP3ID3v1 read = readTag(path);
    EXPECT_EQ(read.Title().trimmed(), "Caf\u00e9 \u20ac");
    EXPECT_EQ(read.Artist().trimmed(), "??");
}

TEST(cMP3ID3v1Test, FilesTooShortForATagAreRefusedUntouched)
{
    TempFolder dir;
    for (const int size : {0, 1, 127, 128}) {
        const QByteArray original =
            size == 128 ? id3v1Bytes(sampleFields()) : QByteArray(size, 'a');
        const QString path = dir.writeFile("short.mp3", original);
        cMP3ID3v1 tag;
        tag.setMP3File(path);
        tag.setTitle("x");
        EXPECT_FALSE(tag.UpdateTag()) << size;
        EXPECT_EQ(tag.ErrorDescription(), path + " is not a valid MP3 file.") << size;
        EXPECT_EQ(dir.readFile("short.mp3"), original) << size;
    }
}

TEST(cMP3ID3v1Test, WriteToAMissingFileFailsWithoutCreatingIt)
{
    TempFolder dir;
    const QString path = dir.filePath("gone.mp3");
    cMP3ID3v1 tag;
    tag.setMP3File(path);
    tag.setTitle("x");
    EXPECT_FALSE(tag.UpdateTag());
    EXPECT_TRUE(tag.ErrorDescription().contains(path));
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(cMP3ID3v1Test, WriteToAReadOnlyFileFailsAndLeavesItUnchanged)
{
    TempFolder dir;
    const QByteArray original = kAudio + id3v1Bytes(sampleFields());
    const QString path = dir.writeFile("ro.mp3", original);
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));

    const bool refused = runInChild([&] {
        if (!dropToUnprivilegedUser())
            return false;
        cMP3ID3v1 tag;
        tag.setMP3File(path);
        if (!tag.HasID3v1Tag())
            return false;
        tag.setTitle("changed");
        return !tag.UpdateTag() && tag.ErrorDescription().contains(path);
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(dir.readFile("ro.mp3"), original);
}

TEST(cMP3ID3v1Test, AnAppendCutShortIsReportedAndRolledBack)
{
    TempFolder dir;
    const QString path = dir.writeFile("f.mp3", kAudio);
    // A file size limit just past the audio stops the append part-way, as a full disk would.
    const bool reported = runInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = static_cast<rlim_t>(kAudio.size() + 50);
        const rlimit fileSize = {limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            return false;
        cMP3ID3v1 tag;
        tag.setMP3File(path);
        tag.setTitle("x");
        return !tag.UpdateTag() && !tag.ErrorDescription().isEmpty();
    });
    EXPECT_TRUE(reported);
    EXPECT_EQ(dir.readFile("f.mp3"), kAudio);
}
