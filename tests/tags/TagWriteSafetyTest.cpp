// Tag writes over files that other programs wrote, or that their owners protect: a write either
// does exactly what it says or leaves the file as it was.

#include "Id3v1TestSupport.h"
#include "Id3v2TestSupport.h"
#include "SystemCallRefusal.h"
#include "TempFolder.h"

#include "common/NameBytes.h"
#include "execution/TagWriteGroup.h"
#include "history/TagBatch.h"
#include "tags/TagFieldUpdate.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include <QDateTime>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <taglib/privateframe.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace corvane;
using namespace corvane::test;

namespace {

QByteArray text(const QByteArray &value)
{
    return QByteArray(1, '\0') + value;
}

// A tag header declaring size bytes, whatever the body really holds.
QByteArray header(int version, qsizetype size)
{
    return QByteArray("ID3") + static_cast<char>(version) + QByteArray(2, '\0') + synchsafe32(size);
}

QByteArray frameData(const QString &path, const char *id)
{
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    if (!file.ID3v2Tag())
        return {};
    const TagLib::ID3v2::FrameList frames = file.ID3v2Tag()->frameListMap()[id];
    return frames.isEmpty() ? QByteArray() : fromVector(frames.front()->render().mid(10));
}

QString tagLibText(const QString &path, const char *id)
{
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    if (!file.ID3v2Tag())
        return {};
    const TagLib::ID3v2::FrameList frames = file.ID3v2Tag()->frameListMap()[id];
    return frames.isEmpty() ? QString() : fromTagLib(frames.front()->toString());
}

struct stat statOf(const QString &path)
{
    struct stat st = {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// An access control list granting one more user read and write, as setfacl writes it.
QByteArray aclGranting(uint32_t user)
{
    QByteArray acl;
    const auto put = [&acl](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    const struct
    {
        quint16 tag, perm;
        quint32 id;
    } entries[] = {{0x01, 6, ~0u}, {0x02, 6, user}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 4, ~0u}};
    for (const auto &e : entries) {
        put(e.tag, 2);
        put(e.perm, 2);
        put(e.id, 4);
    }
    return acl;
}

QByteArray xattrOf(const QString &path, const char *name)
{
    QByteArray value(256, '\0');
    const ssize_t length = ::getxattr(QFile::encodeName(path).constData(), name, value.data(),
                                      static_cast<size_t>(value.size()));
    return length < 0 ? QByteArray() : value.left(length);
}

} // namespace

TEST(TagWriteSafetyTest, ATagWhoseDeclaredSizeReachesIntoTheAudioIsNeverWrittenOver)
{
    const QByteArray frames = frame3("TIT2", text("Title")) + frame3("TPE1", text("Artist"));
    const QByteArray audio = mpegAudio(120);
    const struct
    {
        const char *what;
        QByteArray file;
    } cases[] = {
        {"ten declared bytes too many", header(3, frames.size() + 10) + frames + audio},
        {"padding, then audio within the declared size",
         header(3, frames.size() + 100 + 50073) + frames + QByteArray(100, '\0') + audio},
        {"v2.4 with a size far larger than its frames",
         header(4, 50088) + frame(4, "TIT2", text("Title")) + audio},
        {"a frame that runs past the tag's end, then a private frame",
         header(3, 16 + 12) + frame3("TIT2", text("Title")) +
             frame3("PRIV", QByteArray("owner\0secret data", 17)) + audio},
        {"stray bytes where padding should be", header(3, frames.size() + 40) + frames +
                                                    QByteArray(20, '\0') + QByteArray(20, 'x') +
                                                    audio},
    };
    for (const auto &c : cases) {
        TempFolder folder;
        const QString path = folder.writeFile("song.mp3", c.file);
        const QByteArray titleBefore = frameData(path, "TIT2");
        for (const QString &title : {QStringLiteral("T"), QString(4000, 'L')}) {
            cMP3ID3v2 tag;
            tag.setMP3File(path);
            tag.setTitle(title);
            EXPECT_FALSE(tag.UpdateTag()) << c.what;
            EXPECT_TRUE(tag.ErrorDescription().contains("left unchanged")) << c.what;
            EXPECT_EQ(folder.readFile("song.mp3"), c.file) << c.what;
            EXPECT_EQ(filesIn(folder.path()), QStringList{"song.mp3"}) << c.what;
            // The reader still sees the tag as it was.
            EXPECT_EQ(frameData(path, "TIT2"), titleBefore) << c.what;
        }
    }
}

// Tags other readers read although part of them is damaged: the frames past the damage are read,
// and a write keeps each of them byte for byte in a correct tag, leaving out only the damaged
// frame, which the result names.
TEST(TagWriteSafetyTest, ADamagedTagIsReadPastTheDamageAndWrittenWhole)
{
    const QByteArray audio = mpegAudio(40);
    QByteArray id3v1 = "TAG" + QByteArray("v1 title").leftJustified(30, '\0') +
                       QByteArray("v1 artist").leftJustified(30, '\0') +
                       QByteArray("v1 album").leftJustified(30, '\0') + "1999" +
                       QByteArray(30, '\0') + char(17);
    const QByteArray secret("owner\0secret data", 17);
    // A private frame of 300 bytes whose size, read as synchsafe (172), lands on zeros inside it.
    const QByteArray priv = QByteArray("owner\0", 6) + QByteArray(160, '\x01') +
                            QByteArray(20, '\0') + QByteArray(114, '\x02');
    const struct
    {
        const char *what;
        QByteArray tag;
        QByteArray tail;
        QStringList notes;
        std::vector<std::pair<const char *, QByteArray>> kept;
    } cases[] = {
        {"a year frame whose size runs past the tag, frames after it",
         id3Tag(3,
                frame3("TIT2", text("Title")) + QByteArray("TYER") + bigEndian32(100000) +
                    QByteArray(2, '\0') + text("2004") + frame3("TALB", text("Album")) +
                    frame3("TPE1", text("Artist")),
                64),
         audio,
         {"A damaged frame was left out: YEAR (5 bytes)"},
         {{"TALB", text("Album")}, {"TPE1", text("Artist")}}},
        {"a frame size larger than its data, then a private frame",
         header(3, 16 + 10 + 5 + 27) + frame3("TIT2", text("Title")) + QByteArray("TPE1") +
             bigEndian32(500) + QByteArray(2, '\0') + text("Band") + frame3("PRIV", secret),
         audio,
         {"A damaged frame was left out: ARTIST (5 bytes)"},
         {{"PRIV", secret}}},
        {"v2.4 sizes as plain numbers, in a file with an ID3v1 tag",
         id3Tag(4,
                frame(4, "TIT2", text("Title")) + QByteArray("PRIV") + bigEndian32(priv.size()) +
                    QByteArray(2, '\0') + priv + frame(4, "TALB", text("Album")) +
                    frame(4, "TPE1", text("Artist")),
                64),
         audio + id3v1,
         {},
         {{"PRIV", priv}, {"TALB", text("Album")}, {"TPE1", text("Artist")}}},
        {"the extended header's flag without an extended header",
         id3Tag(3,
                frame3("TIT2", text("Title")) + frame3("TPE1", text("Artist")) +
                    frame3("TALB", text("Album")),
                64, 0x40),
         audio,
         {},
         {{"TPE1", text("Artist")}, {"TALB", text("Album")}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const QString path = folder.writeFile("song.mp3", c.tag + c.tail);
        cMP3ID3v2 read;
        read.setMP3File(path);
        for (const auto &[id, data] : c.kept)
            EXPECT_TRUE(read.FrameIds().contains(QString::fromLatin1(id))) << id;

        TagFieldUpdate fields;
        fields.title = QStringLiteral("New");
        QStringList notes;
        const Status written = writeTagFields(path, true, fields, &notes);
        ASSERT_TRUE(written.ok()) << written.error().toStdString();
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(tagLibText(path, "TIT2"), "New");
        for (const auto &[id, data] : c.kept)
            EXPECT_EQ(frameData(path, id), data) << id;
        const QByteArray after = folder.readFile("song.mp3");
        EXPECT_TRUE(after.endsWith(c.tail)) << "the audio and the ID3v1 tag are as they were";
        EXPECT_EQ(after[5], '\0') << "the written tag announces nothing it lacks";
    }
}

TEST(TagWriteSafetyTest, AVersion4FrameSizedAsAPlainNumberIsReadAndKeptWhole)
{
    TempFolder folder;
    QByteArray picture = QByteArray("\0image/png\0\x03\0", 13);
    for (int i = 0; picture.size() < 3000; ++i)
        picture += static_cast<char>(i * 7);
    // The size as a plain 32-bit number, which taggers often write into version 4 tags.
    const QByteArray apic =
        QByteArray("APIC") + bigEndian32(picture.size()) + QByteArray(2, '\0') + picture;
    const QByteArray body = apic + frame(4, "TPE1", text("The Artist"));
    const QByteArray audio = mpegAudio(6);
    const QString path = folder.writeFile("song.mp3", id3Tag(4, body, 200) + audio);
    ASSERT_EQ(frameData(path, "APIC"), picture);

    cMP3ID3v2 read;
    read.setMP3File(path);
    EXPECT_EQ(read.Artist(), "The Artist");
    EXPECT_EQ(read.FrameIds(), (QStringList{"APIC", "TPE1"}));

    for (const QString &title : {QStringLiteral("In place"), QString(5000, 'G')}) {
        cMP3ID3v2 tag;
        tag.setMP3File(path);
        tag.setTitle(title);
        ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
        const QByteArray now = folder.readFile("song.mp3");
        EXPECT_EQ(now.right(audio.size()), audio);
        EXPECT_EQ(frameData(path, "APIC"), picture);
        EXPECT_EQ(tagLibText(path, "TPE1"), "The Artist");
        EXPECT_EQ(tagLibText(path, "TIT2"), title);
    }
}

TEST(TagWriteSafetyTest, Version4YearsLiveInTheRecordingTime)
{
    TempFolder folder;
    const QByteArray audio = mpegAudio(3);
    const QString v4 = folder.writeFile(
        "v4.mp3",
        id3Tag(4, frame(4, "TDRC", text("2004-05-06")) + frame(4, "TIT2", text("T")), 100) + audio);
    const QString v4WithYearFrame = folder.writeFile(
        "v4year.mp3",
        id3Tag(4, frame(4, "TYER", text("1999")) + frame(4, "TDRC", text("2004")), 100) + audio);
    const QString v3 = folder.writeFile(
        "v3.mp3", id3Tag(3, frame3("TYER", text("1999")) + frame3("TIT2", text("T")), 100) + audio);

    const struct
    {
        QString path;
        QString yearBefore;
        const char *written;
        const char *absent;
    } cases[] = {
        {v4, "2004", "TDRC", "TYER"},
        {v4WithYearFrame, "1999", "TDRC", "TYER"},
        {v3, "1999", "TYER", "TDRC"},
    };
    for (const auto &c : cases) {
        cMP3ID3v2 tag;
        tag.setMP3File(c.path);
        EXPECT_EQ(tag.Year(), c.yearBefore) << c.path.toStdString();
        tag.setYear("2010");
        ASSERT_TRUE(tag.UpdateTag());

        TagLib::MPEG::File file(QFile::encodeName(c.path).constData(), false);
        EXPECT_EQ(file.tag()->year(), 2010u) << c.path.toStdString();
        QFile raw(c.path);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        const QByteArray tagBytes = raw.read(200);
        EXPECT_TRUE(tagBytes.contains(c.written)) << c.path.toStdString();
        EXPECT_FALSE(tagBytes.contains(c.absent)) << c.path.toStdString();
        EXPECT_EQ(tagLibText(c.path, "TIT2"), c.path == v4WithYearFrame ? "" : "T");

        cMP3ID3v2 again;
        again.setMP3File(c.path);
        EXPECT_EQ(again.Year(), "2010");
    }
}

TEST(TagWriteSafetyTest, AGrowingWriteKeepsOwnerModeAttributesAndHardLinks)
{
    TempFolder folder;
    const QByteArray audio = mpegAudio(40);
    const QByteArray old = id3Tag(3, frame3("TIT2", text("Old")), 20) + audio;
    const QString path = folder.writeFile("song.mp3", old);
    const QString linked = folder.filePath("also.mp3");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(linked).constData()),
              0);
    const QString single = folder.writeFile("single.mp3", old);
    ASSERT_EQ(::chmod(QFile::encodeName(single).constData(), 0640), 0);
    ASSERT_EQ(::setxattr(QFile::encodeName(single).constData(), "user.rating", "5", 1, 0), 0);
    const QByteArray acl = aclGranting(4321);
    const bool aclKept =
        ::setxattr(QFile::encodeName(single).constData(), "system.posix_acl_access",
                   acl.constData(), static_cast<size_t>(acl.size()), 0) == 0;
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(single).constData(), 65534, 65534), 0);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    const struct stat singleBefore = statOf(single);
    const struct stat linkedBefore = statOf(path);

    for (const QString &file : {path, single}) {
        cMP3ID3v2 tag;
        tag.setMP3File(file);
        tag.setTitle(QString(3000, 'N'));
        ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
        EXPECT_EQ(tagLibText(file, "TIT2"), QString(3000, 'N'));
        EXPECT_TRUE(folder.readFile(QFileInfo(file).fileName()).endsWith(audio));
    }

    const struct stat singleAfter = statOf(single);
    EXPECT_EQ(singleAfter.st_uid, singleBefore.st_uid);
    EXPECT_EQ(singleAfter.st_gid, singleBefore.st_gid);
    EXPECT_EQ(singleAfter.st_mode, singleBefore.st_mode);
    EXPECT_EQ(xattrOf(single, "user.rating"), "5");
    if (aclKept) {
        EXPECT_EQ(xattrOf(single, "system.posix_acl_access").toHex(), acl.toHex());
    }

    const struct stat linkedAfter = statOf(path);
    EXPECT_EQ(linkedAfter.st_ino, linkedBefore.st_ino);
    EXPECT_EQ(linkedAfter.st_nlink, 2u);
    EXPECT_EQ(linkedAfter.st_uid, linkedBefore.st_uid);
    EXPECT_EQ(folder.readFile("also.mp3"), folder.readFile("song.mp3"));
    EXPECT_EQ(tagLibText(linked, "TIT2"), QString(3000, 'N'));
    EXPECT_EQ(filesIn(folder.path()), (QStringList{"also.mp3", "single.mp3", "song.mp3"}));

    // New files in a folder with the set-group bit take the folder's group; the file keeps its
    // own. Only root may give the folder a group of its own here.
    if (root) {
        TempFolder grouped;
        const QByteArray folderName = QFile::encodeName(grouped.path());
        ASSERT_EQ(::chown(folderName.constData(), 0, 65534), 0);
        ASSERT_EQ(::chmod(folderName.constData(), 02775), 0);
        const QString file = grouped.writeFile("song.mp3", old);
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 0, 0), 0);
        cMP3ID3v2 tag;
        tag.setMP3FileForUpdate(file);
        tag.setTitle(QString(3000, 'G'));
        ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
        EXPECT_EQ(statOf(file).st_gid, 0u);
        EXPECT_EQ(tagLibText(file, "TIT2"), QString(3000, 'G'));
    }
}

TEST(TagWriteSafetyTest, AFileSystemWithoutModesOrOwnersStillTakesGrowingWrites)
{
    TempFolder folder;
    const QByteArray audio = mpegAudio(10);
    const QString path =
        folder.writeFile("song.mp3", id3Tag(3, frame3("TIT2", text("Old"))) + audio);
    // Owned by another, the file needs its owner set, which is refused too.
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    for (int refused : {EPERM, ENOSYS}) {
        const bool written = runInChild([&] {
            // New files get no group or other permissions, so the mode has to be set.
            ::umask(077);
            if (!refuseInThisProcess({{SYS_fchmod, refused}, {SYS_fchown, refused}}))
                return false;
            cMP3ID3v2 tag;
            tag.setMP3File(path);
            tag.setTitle(QString(2500, 'F'));
            return tag.UpdateTag();
        });
        EXPECT_TRUE(written) << refused;
        EXPECT_EQ(tagLibText(path, "TIT2"), QString(2500, 'F'));
        EXPECT_TRUE(folder.readFile("song.mp3").endsWith(audio));
        EXPECT_EQ(filesIn(folder.path()), QStringList{"song.mp3"});
    }
}

TEST(TagWriteSafetyTest, AFileWithoutAnyWritePermissionIsReadOnlyForEveryone)
{
    // As an ordinary user the system refuses the open anyway; the test matters most as root,
    // whom the system would let write.
    Id3v1Fields v1;
    v1.title = "Kept";
    const QByteArray old =
        id3Tag(3, frame3("TIT2", text("Kept")), 50) + mpegAudio(4) + id3v1Bytes(v1);
    for (bool id3v2 : {false, true}) {
        for (const char *title : {"Short", "A title long enough to grow the tag"}) {
            TempFolder folder;
            const QString path = folder.writeFile("song.mp3", old);
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
            TagFieldUpdate fields;
            fields.title = QString::fromLatin1(title).repeated(id3v2 ? 100 : 1);
            const Status written = writeTagFields(path, id3v2, fields);
            EXPECT_FALSE(written.ok()) << id3v2;
            EXPECT_FALSE(written.error().isEmpty()) << id3v2;
            EXPECT_EQ(folder.readFile("song.mp3"), old) << id3v2;
            EXPECT_EQ(readWithTagLib(path).title, "Kept");
            EXPECT_EQ(tagLibText(path, "TIT2"), "Kept");
            ::chmod(QFile::encodeName(path).constData(), 0644);
        }
    }
}

TEST(TagWriteSafetyTest, AFrameWithoutUsableDataIsLeftOutSoReadersStillSeeTheFramesAfterIt)
{
    const QByteArray picture = QByteArray("\0image/png\0\x03\0", 13) + QByteArray(40, '\x89');
    const struct
    {
        const char *what;
        int version;
        QByteArray damaged;
    } cases[] = {
        {"no data at all", 3, frame(3, "WXXX", QByteArray())},
        // The flags announce a four-byte data length that the one byte of data cannot hold.
        {"less data than its flags announce", 4, frame(4, "WXXX", "\x01", QByteArray("\0\x01", 2))},
        // Compressed and encrypted, with room for neither the data length nor the method.
        {"compressed, with less data than announced", 4,
         frame(4, "WXXX", QByteArray(2, '\0'), QByteArray("\0\x0d", 2))},
        {"a version 3 compressed frame without its size", 3,
         frame(3, "WXXX", QByteArray(3, 'z'), QByteArray("\0\x80", 2))},
    };
    for (const auto &c : cases) {
        TempFolder folder;
        // The damaged link frame stands last, but joins the first link frame when written
        // back, ahead of the picture: readers that stop at such a frame would lose the picture.
        const QByteArray body = frame(c.version, "WXXX", QByteArray("\0http://x", 9)) +
                                frame(c.version, "APIC", picture) + c.damaged;
        const QByteArray audio = mpegAudio(3);
        const QString path = folder.writeFile("song.mp3", id3Tag(c.version, body, 100) + audio);

        cMP3ID3v2 tag;
        tag.setMP3File(path);
        tag.setTitle("T");
        tag.setArtistURL("");
        ASSERT_TRUE(tag.UpdateTag()) << c.what << ": " << tag.ErrorDescription().toStdString();
        EXPECT_EQ(frameData(path, "APIC"), picture) << c.what;
        EXPECT_EQ(tagLibText(path, "TIT2"), "T") << c.what;
        EXPECT_TRUE(folder.readFile("song.mp3").endsWith(audio)) << c.what;
        cMP3ID3v2 again;
        again.setMP3File(path);
        EXPECT_EQ(again.FrameIds(), (QStringList{"WXXX", "APIC", "TIT2"})) << c.what;
        EXPECT_EQ(again.TagsInFrame("WXXX"), 1) << c.what;
    }
}

// A name that is not UTF-8 (here Latin-1) reaches the tag code as the listing gives it, each
// stray byte standing for itself, and the file of exactly those bytes is read and written.
TEST(TagWriteSafetyTest, AFileWhoseNameIsNotUtf8HasItsTagsReadAndWritten)
{
    TempFolder folder;
    Id3v1Fields v1;
    v1.title = "Old";
    const QByteArray audio = mpegAudio(4);
    const QByteArray old = id3Tag(3, frame3("TIT2", text("Old")), 50) + audio + id3v1Bytes(v1);
    const QByteArray name = QFile::encodeName(folder.path()) + "/caf\xe9.mp3";
    const int fd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, old.constData(), static_cast<size_t>(old.size())), old.size());
    ::close(fd);
    const QString path = nameFromBytes(name);
    ASSERT_TRUE(holdsEscapedBytes(path));

    for (const QString &title : {QStringLiteral("Short"), QString(3000, 'G')}) {
        for (bool id3v2 : {false, true}) {
            TagFieldUpdate fields;
            fields.title = title;
            const Status written = writeTagFields(path, id3v2, fields);
            ASSERT_TRUE(written.ok()) << written.error().toStdString();
        }
        cMP3ID3v1 readV1;
        readV1.setMP3File(path);
        EXPECT_EQ(readV1.Title().trimmed(), title.left(30));
        cMP3ID3v2 readV2;
        readV2.setMP3File(path);
        EXPECT_EQ(readV2.Title(), title);
        TagLib::MPEG::File file(name.constData(), false);
        ASSERT_NE(file.ID3v2Tag(), nullptr);
        EXPECT_EQ(fromTagLib(file.ID3v2Tag()->title()), title);
    }
    // Nothing is left beside it; the folder is emptied here, as Qt cannot remove such a name.
    const std::filesystem::directory_iterator listing(QFile::encodeName(folder.path()).constData());
    EXPECT_EQ(std::distance(begin(listing), end(listing)), 1);
    ::unlink(name.constData());
}

// Another process trading the names of two songs over and over while one of them gets a tag
// that no longer fits: whatever the timing, each song's audio is there exactly once, under one
// of the two names, and nothing else is left; a write that reports success is in one song, and
// one that fails is in none.
TEST(TagWriteSafetyTest, AGrowingWriteBesideAProcessSwappingNamesLosesNoSong)
{
    TempFolder folder;
    const QByteArray audioA = mpegAudio(30);
    const QByteArray audioB = mpegAudio(31);
    const QString a = folder.filePath("a.mp3");
    const QString b = folder.filePath("b.mp3");
    const QByteArray aName = QFile::encodeName(a);
    const QByteArray bName = QFile::encodeName(b);
    const QByteArray smallTag = id3Tag(3, frame3("TIT2", text("Old")));
    int written = 0;
    for (int round = 0; round < 40; ++round) {
        folder.writeFile("a.mp3", smallTag + audioA);
        folder.writeFile("b.mp3", smallTag + audioB);
        const pid_t swapper = fork();
        if (swapper == 0) {
            for (;;)
                (void)::renameat2(AT_FDCWD, aName.constData(), AT_FDCWD, bName.constData(),
                                  RENAME_EXCHANGE);
        }
        ASSERT_GT(swapper, 0);
        TagFieldUpdate fields;
        fields.title = QStringLiteral("Round %1 ").arg(round) + QString(3000, 'N');
        const Status status = writeTagFields(a, true, fields);
        ::kill(swapper, SIGKILL);
        ::waitpid(swapper, nullptr, 0);

        ASSERT_EQ(filesIn(folder.path()), (QStringList{"a.mp3", "b.mp3"})) << round;
        const QByteArray inA = folder.readFile("a.mp3");
        const QByteArray inB = folder.readFile("b.mp3");
        const bool aHoldsA = inA.endsWith(audioA);
        ASSERT_TRUE(aHoldsA ? inB.endsWith(audioB) : inA.endsWith(audioB) && inB.endsWith(audioA))
            << "round " << round << ": " << status.error().toStdString();
        // The song the write read is whichever had the name at that moment.
        const QString titleA = tagLibText(aHoldsA ? a : b, "TIT2");
        const QString titleB = tagLibText(aHoldsA ? b : a, "TIT2");
        EXPECT_EQ(int(titleA == *fields.title) + int(titleB == *fields.title), status.ok() ? 1 : 0)
            << round << ": " << status.error().toStdString();
        EXPECT_TRUE(titleA == "Old" || titleB == "Old") << round;
        written += status.ok() ? 1 : 0;
    }
    EXPECT_GT(written, 0) << "some writes find the name where it was";
}

// A song another user owns and lets this one write: the copy a growing write puts in its place
// belongs to the writer, as only a privileged process may give a file away, and the result says
// so. The writer's own song keeps its owner and gets no such note.
TEST(TagWriteSafetyTest, AGrowingWriteThatCannotKeepTheOwnerSaysSo)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a song to another user here";
    const QByteArray old = id3Tag(3, frame3("TIT2", text("Old")), 20) + mpegAudio(40);
    const uid_t writer = 65534;
    for (const uid_t owner : {uid_t(1234), writer}) {
        TempFolder folder;
        const QString path = folder.writeFile("song.mp3", old);
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        const QStringList expected =
            owner == writer
                ? QStringList()
                : QStringList{QStringLiteral("The owner 1234 could not be kept: the file belongs "
                                             "to %1 now")
                                  .arg(QString::fromLocal8Bit(::getpwuid(writer)->pw_name)),
                              QStringLiteral("The group 1234 could not be kept: the file is in "
                                             "the group %1 now")
                                  .arg(QString::fromLocal8Bit(::getgrgid(writer)->gr_name))};
        const bool noted = runInChild([&] {
            if (!dropToUnprivilegedUser())
                return false;
            TagFieldUpdate fields;
            fields.title = QString(3000, 'N');
            QStringList notes;
            const Status status = writeTagFields(path, true, fields, &notes);
            if (notes != expected)
                std::fprintf(stderr, "%s\n", qPrintable(notes.join('|')));
            return status.ok() && notes == expected;
        });
        EXPECT_TRUE(noted) << owner;
        EXPECT_EQ(tagLibText(path, "TIT2"), QString(3000, 'N'));
        EXPECT_EQ(statOf(path).st_uid, writer);
    }
}

// The same for the undo of a write: the song changed hands since, and the copy the undo puts in
// its place cannot keep the new owner, which the undo's result says.
TEST(TagWriteSafetyTest, AnUndoThatCannotKeepTheOwnerSaysSo)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a song to another user here";
    const QByteArray old = id3Tag(3, frame3("TIT2", text("Old")), 20) + mpegAudio(40);
    TempFolder folder;
    const QString path = folder.writeFile("song.mp3", old);
    const QString record = folder.filePath("record.batch");
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    ASSERT_TRUE(runInChild([&] {
        if (!dropToUnprivilegedUser())
            return false;
        BatchFile file;
        if (!file.create(record, BatchFile::Create::New).ok())
            return false;
        TagBatchRecorder recorder(file, BatchHeader{"b",
                                                    "tags",
                                                    QDateTime::currentDateTime(),
                                                    "command line",
                                                    folder.path(),
                                                    "ID3V2",
                                                    {}});
        TagFieldUpdate fields;
        fields.title = QString(3000, 'N');
        const TagWriteRequest request{path, TagTarget::ID3v2, &fields};
        const std::vector<TagWriteOutcome> outcomes = writeTagGroup({&request, 1}, &recorder);
        recorder.finish(true);
        return outcomes.size() == 1 && outcomes[0].status.ok();
    }));
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 1234, 65534), 0);
    const QString expected =
        QStringLiteral("The owner 1234 could not be kept: the file belongs to %1 now")
            .arg(QString::fromLocal8Bit(::getpwuid(65534)->pw_name));
    EXPECT_TRUE(runInChild([&] {
        if (!dropToUnprivilegedUser())
            return false;
        const auto lines =
            TagBatch::undo(TagBatch::fromLines(readBatchLines(record).lines), nullptr);
        if (lines.size() == 1)
            std::fprintf(stderr, "%s\n", qPrintable(lines[0].text()));
        return lines.size() == 1 && lines[0].ok && lines[0].description == expected &&
               lines[0].text() == "Undo (OK)\t" + path + "\t" + expected;
    }));
    EXPECT_EQ(folder.readFile("song.mp3"), old);
}
