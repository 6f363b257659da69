#include "Id3v1TestSupport.h"
#include "Id3v2TestSupport.h"
#include "TempFolder.h"

#include "tags/Id3v2Format.h"
#include "tags/cMP3ID3v2.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <taglib/id3v1tag.h>
#include <taglib/privateframe.h>

using namespace corvane;
using namespace corvane::test;

namespace {

QByteArray text(const QByteArray &value)
{
    return QByteArray(1, '\0') + value;
}

QByteArray v1Tail()
{
    Id3v1Fields fields;
    fields.title = "V1 Title";
    fields.genre = 17;
    return id3v1Bytes(fields);
}

quint32 sizeField(const QByteArray &file)
{
    return id3v2::decodeSynchsafe(QByteArrayView(file).sliced(6, 4));
}

// What an independent reader sees of the written tag.
struct TagLibView
{
    bool valid = false;
    unsigned version = 0;
    QMap<QByteArray, QStringList> texts;
    TagLib::ID3v2::FrameListMap frames;
};

TagLibView tagLibView(TagLib::MPEG::File &file)
{
    TagLibView view;
    view.valid = file.isValid();
    if (TagLib::ID3v2::Tag *tag = file.ID3v2Tag()) {
        view.version = tag->header()->majorVersion();
        view.frames = tag->frameListMap();
        for (const auto &[id, list] : tag->frameListMap()) {
            for (const TagLib::ID3v2::Frame *f : list)
                view.texts[fromVector(id)].append(fromTagLib(f->toString()));
        }
    }
    return view;
}

} // namespace

TEST(cMP3ID3v2WriteTest, AnUntaggedFileGetsATagPaddedToTheNext2048Bytes)
{
    const struct
    {
        int titleLength;
        int total;
    } cases[] = {
        {4, 2048},
        // 10 header + 10 frame header + 1 encoding byte + 2023 + 4 end bytes is exactly 2048.
        {2023, 4096},
        {2022, 2048},
    };
    for (const auto &c : cases) {
        TempFolder folder;
        const QByteArray old = mpegAudio(5) + v1Tail();
        const QString path = folder.writeFile("song.mp3", old);
        cMP3ID3v2 tag;
        tag.setMP3File(path);
        const QString title(c.titleLength, 'T');
        tag.setTitle(title);
        ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();

        const QByteArray now = folder.readFile("song.mp3");
        ASSERT_EQ(now.size(), c.total + old.size()) << c.titleLength;
        EXPECT_EQ(now.right(old.size()), old);
        EXPECT_EQ(now.left(10), QByteArray("ID3\x03\0\0", 6) + synchsafe32(c.total - 10));
        const qsizetype built = 10 + 10 + 1 + c.titleLength + 4;
        EXPECT_EQ(now.mid(built, c.total - built), QByteArray(c.total - built, '\0'));

        TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
        const TagLibView view = tagLibView(file);
        EXPECT_TRUE(view.valid);
        EXPECT_EQ(view.version, 3u);
        EXPECT_EQ(view.texts.value("TIT2"), QStringList{title});
        EXPECT_EQ(fromTagLib(file.ID3v1Tag()->title()), "V1 Title");
        EXPECT_EQ(filesIn(folder.path()), QStringList{"song.mp3"});
    }
}

TEST(cMP3ID3v2WriteTest, EmptyFieldsWriteTheExactFramesOfTheTagEditor)
{
    TempFolder folder;
    const QString path = folder.writeFile("song.mp3", mpegAudio(2));
    cMP3ID3v2 tag;
    tag.setMP3File(path);
    tag.setArtist("");
    tag.setYear("");
    tag.setGenre(0);
    tag.setTitle("");
    tag.setAlbum("");
    tag.setComment("");
    ASSERT_TRUE(tag.UpdateTag());

    const QByteArray frames =
        frame3("TPE1", QByteArray(1, '\0')) + frame3("TYER", QByteArray(1, '\0')) +
        frame3("TCON", text("(0)")) + frame3("TIT2", QByteArray(1, '\0')) +
        frame3("TALB", QByteArray(1, '\0')) + frame3("COMM", QByteArray("\0\0nt\0", 5));
    const QByteArray expected = QByteArray("ID3\x03\0\0", 6) + synchsafe32(2038) + frames;
    const QByteArray now = folder.readFile("song.mp3");
    EXPECT_EQ(now.left(expected.size()).toHex(), expected.toHex());
    EXPECT_EQ(now.mid(expected.size(), 2048 - expected.size()),
              QByteArray(2048 - expected.size(), '\0'));
}

TEST(cMP3ID3v2WriteTest, ATagThatFitsIsWrittenInPlaceAndItsRestZeroed)
{
    const QByteArray oldTitle = "An old title that must not linger";
    QByteArray footer4 = id3Tag(4, frame(4, "TIT2", text(oldTitle)), 0, 0x10).left(10);
    footer4.replace(0, 3, "3DI");
    QByteArray unsynced = frame3("TIT2", text(oldTitle) + "\xFF\xE9");
    unsynced.replace(QByteArray("\xFF", 1), QByteArray("\xFF\x00", 2));
    const struct
    {
        const char *what;
        QByteArray tag;
        unsigned version;
    } cases[] = {
        {"v2.3 with padding", id3Tag(3, frame3("TIT2", text(oldTitle)), 3000), 3},
        {"v2.4 with extended header and footer",
         id3Tag(4,
                synchsafe32(6) + QByteArray("\x01\0", 2) + frame(4, "TIT2", text(oldTitle)) +
                    frame(4, "TPE2", text("Band")),
                0, 0x50) +
             footer4,
         4},
        {"v2.3 unsynchronised", id3Tag(3, unsynced, 500, '\x80'), 3},
    };
    for (const auto &c : cases) {
        TempFolder folder;
        const QByteArray audio = mpegAudio(4) + v1Tail();
        const QString path = folder.writeFile("song.mp3", c.tag + audio);
        const ino_t inode = inodeOf(path);
        cMP3ID3v2 tag;
        tag.setMP3File(path);
        tag.setTitle("New");
        ASSERT_TRUE(tag.UpdateTag()) << c.what;

        const QByteArray now = folder.readFile("song.mp3");
        EXPECT_EQ(inodeOf(path), inode) << c.what;
        EXPECT_EQ(now.size(), c.tag.size() + audio.size()) << c.what;
        EXPECT_EQ(now.right(audio.size()), audio) << c.what;
        EXPECT_EQ(now[3], static_cast<char>(c.version)) << c.what;
        EXPECT_EQ(sizeField(now), c.tag.size() - 10) << c.what;
        EXPECT_FALSE(now.contains("old title")) << c.what;

        TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
        const TagLibView view = tagLibView(file);
        EXPECT_TRUE(view.valid) << c.what;
        EXPECT_EQ(view.version, c.version) << c.what;
        EXPECT_EQ(view.texts.value("TIT2"), QStringList{"New"}) << c.what;
    }
}

TEST(cMP3ID3v2WriteTest, ATagThatGrowsReplacesTheFileWithTheAudioUnchanged)
{
    TempFolder folder;
    const QByteArray oldTag =
        id3Tag(3,
               frame3("TIT2", text("Title")) + frame3("COMM", QByteArray("\0eng\0one", 8)) +
                   frame3("COMM", QByteArray("\0eng\0two", 8)),
               200);
    const QByteArray audio = mpegAudio(30) + v1Tail();
    const QString path = folder.writeFile("song.mp3", oldTag + audio);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions permissions = QFileInfo(path).permissions();

    cMP3ID3v2 tag;
    tag.setMP3File(path);
    const QString comment = QString(5000, 'c') + "Ω";
    tag.setComment(comment);
    ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();

    const QByteArray now = folder.readFile("song.mp3");
    // TIT2 (16) + COMM with UTF-16 text (10 + 1 + 3 + 4 + 2 + 2 * 5001) + header and end bytes.
    const qsizetype built = 10 + 16 + 10 + 1 + 3 + 4 + 2 + 2 * 5001 + 4;
    const qsizetype total = (built / 2048 + 1) * 2048;
    ASSERT_EQ(now.size(), total + audio.size());
    EXPECT_EQ(sizeField(now), total - 10);
    EXPECT_EQ(now.right(audio.size()), audio);
    EXPECT_EQ(now.mid(built, total - built), QByteArray(total - built, '\0'));
    EXPECT_EQ(QFileInfo(path).permissions(), permissions);
    EXPECT_EQ(filesIn(folder.path()), QStringList{"song.mp3"});

    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    const TagLibView view = tagLibView(file);
    EXPECT_TRUE(view.valid);
    EXPECT_EQ(view.texts.value("TIT2"), QStringList{"Title"});
    EXPECT_EQ(view.texts.value("COMM"), QStringList{comment});

    cMP3ID3v2 again;
    again.setMP3File(path);
    EXPECT_EQ(again.Comment(), comment);
    EXPECT_EQ(again.TagsInFrame("COMM"), 1);
}

TEST(cMP3ID3v2WriteTest, FramesThatAreNotSetSurviveByteForByte)
{
    for (int version : {3, 4}) {
        TempFolder folder;
        // Picture bytes that hold NULs, an audio frame start and an unsynchronisation pattern.
        QByteArray picture =
            QByteArray("\xFF\xD8\xFF\xFB\0\0\xFF\x00", 8) + QByteArray(300, '\x7F');
        const QByteArray apic =
            frame(version, "APIC", QByteArray("\0image/jpeg\0\x03\0", 14) + picture);
        const QByteArray band =
            frame(version, "TPE2", QByteArray("\x01") + utf16le("Bänd ✓") + QByteArray(2, '\0'));
        const QByteArray txxx1 = frame(version, "TXXX", QByteArray("\0key1\0value1", 12));
        const QByteArray txxx2 = frame(version, "TXXX", QByteArray("\0key2\0value2", 12));
        const QByteArray priv = frame(version, "PRIV", QByteArray("owner\0\x01\x02\x03", 9));
        const QByteArray unknown = frame(version, "XYZW", "opaque", QByteArray("\x40\0", 2));
        const QByteArray date = frame(version, "TDRC", text("2001-02-03"));
        const QByteArray untouched = apic + band + txxx1 + txxx2 + priv + unknown + date;
        const QByteArray oldTag = id3Tag(version,
                                         frame(version, "TIT2", text("Old")) + untouched +
                                             frame(version, "COMM", QByteArray("\0eng\0one", 8)) +
                                             frame(version, "COMM", QByteArray("\0eng\0two", 8)),
                                         64);
        const QByteArray audio = mpegAudio(8) + v1Tail();
        const QString path = folder.writeFile("song.mp3", oldTag + audio);

        cMP3ID3v2 tag;
        tag.setMP3File(path);
        tag.setArtist("Ωmega");
        tag.setTitle("New");
        tag.setComment("Only one");
        ASSERT_TRUE(tag.UpdateTag()) << version;

        const QByteArray now = folder.readFile("song.mp3");
        EXPECT_EQ(now[3], static_cast<char>(version));
        EXPECT_EQ(now.right(audio.size()), audio) << version;
        // The frames not set stand first, unchanged and in their order.
        EXPECT_EQ(now.mid(10, untouched.size()).toHex(), untouched.toHex()) << version;

        TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
        const TagLibView view = tagLibView(file);
        ASSERT_TRUE(view.valid) << version;
        EXPECT_EQ(view.version, unsigned(version));
        EXPECT_EQ(view.texts.value("TIT2"), QStringList{"New"}) << version;
        EXPECT_EQ(view.texts.value("TPE1"), QStringList{"Ωmega"}) << version;
        EXPECT_EQ(view.texts.value("TPE2"), QStringList{"Bänd ✓"}) << version;
        EXPECT_EQ(view.texts.value("COMM"), QStringList{"Only one"}) << version;
        EXPECT_EQ(view.texts.value("TXXX").size(), 2) << version;
        EXPECT_EQ(view.texts.value("TDRC"), QStringList{"2001-02-03"}) << version;
        const auto pictures = view.frames["APIC"];
        ASSERT_EQ(pictures.size(), 1u);
        const auto *apicFrame =
            dynamic_cast<TagLib::ID3v2::AttachedPictureFrame *>(pictures.front());
        ASSERT_NE(apicFrame, nullptr);
        EXPECT_EQ(fromVector(apicFrame->picture()), picture) << version;
        const auto privates = view.frames["PRIV"];
        ASSERT_EQ(privates.size(), 1u);
        EXPECT_EQ(fromVector(dynamic_cast<TagLib::ID3v2::PrivateFrame *>(privates.front())->data()),
                  QByteArray("\x01\x02\x03", 3));
        EXPECT_EQ(fromTagLib(file.ID3v1Tag()->title()), "V1 Title");

        cMP3ID3v2 again;
        again.setMP3File(path);
        EXPECT_EQ(again.Artist(), "Ωmega");
        EXPECT_EQ(again.Comment(), "Only one");
        EXPECT_EQ(again.FrameIds(), (QStringList{"APIC", "TPE2", "TXXX", "PRIV", "XYZW", "TDRC",
                                                 "TPE1", "TIT2", "COMM"}));
    }
}

TEST(cMP3ID3v2WriteTest, TagsThatCannotBeWrittenOverLeaveTheFileUntouched)
{
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"version 2", QByteArray("ID3\x02\0\0\0\0\0\x0A"
                                 "TT2\0\0\x05\0Song",
                                 20) +
                          mpegAudio(2)},
        {"version 5", id3Tag(5, frame3("TIT2", text("Song"))) + mpegAudio(2)},
        {"not at the first byte", QByteArray(100, 'j') + id3Tag(3, frame3("TIT2", text("Song")))},
        {"header cut short", QByteArray("ID3\x03\0", 5)},
    };
    for (const auto &c : cases) {
        TempFolder folder;
        const QString path = folder.writeFile("song.mp3", c.bytes);
        cMP3ID3v2 tag;
        tag.setMP3File(path);
        tag.setTitle("New");
        EXPECT_FALSE(tag.UpdateTag()) << c.what;
        EXPECT_TRUE(tag.ErrorDescription().startsWith(path)) << c.what;
        EXPECT_EQ(folder.readFile("song.mp3"), c.bytes) << c.what;
        EXPECT_EQ(filesIn(folder.path()), QStringList{"song.mp3"}) << c.what;
    }

    TempFolder folder;
    cMP3ID3v2 tag;
    tag.setMP3File(folder.filePath("absent.mp3"));
    tag.setTitle("New");
    EXPECT_FALSE(tag.UpdateTag());
    EXPECT_FALSE(folder.exists("absent.mp3"));
    EXPECT_TRUE(tag.ErrorDescription().contains("absent.mp3"));

    const QString path = folder.writeFile("song.mp3", mpegAudio(2));
    tag.setMP3File(path);
    tag.AddTag("TOOLONG", "x");
    EXPECT_FALSE(tag.UpdateTag());
    EXPECT_EQ(folder.readFile("song.mp3"), mpegAudio(2));

    // Frames kept from a version 4 tag cannot go into the version 3 tag the file now holds.
    tag.setMP3File(folder.writeFile("song.mp3", id3Tag(4, frame(4, "TPE2", text("Band")))));
    const QByteArray changed = id3Tag(3, frame3("TIT2", text("Other")), 50) + mpegAudio(2);
    folder.writeFile("song.mp3", changed);
    tag.setTitle("New");
    EXPECT_FALSE(tag.UpdateTag());
    EXPECT_EQ(folder.readFile("song.mp3"), changed);
}

TEST(cMP3ID3v2WriteTest, RefusedPermissionsLeaveTheFileAsItWas)
{
    const QByteArray bytes = id3Tag(3, frame3("TIT2", text("Old")), 500) + mpegAudio(6);
    const auto write = [](const QString &path, const QString &title) {
        cMP3ID3v2 tag;
        tag.setMP3File(path);
        tag.setTitle(title);
        return tag.UpdateTag();
    };

    TempFolder folder;
    const QString readOnly = folder.writeFile("readonly/song.mp3", bytes);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString lockedFolder = folder.writeFile("locked/song.mp3", bytes);
    QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                            QFile::WriteOther);
    QFile::setPermissions(folder.filePath("locked"),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(folder.filePath("readonly"), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::ReadOther |
                                                           QFile::WriteOther | QFile::ExeOther);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadOther | QFile::ExeOther);

    EXPECT_TRUE(runInChild([&] {
        if (!dropToUnprivilegedUser())
            return false;
        const QString grown(3000, 'g');
        // A read-only file in a folder that would allow replacing it is still not written.
        const bool readOnlyRefused = !write(readOnly, "New") && !write(readOnly, grown);
        // In a folder that refuses new files, a tag that fits is written, one that grows is not.
        const bool fitsInLocked = write(lockedFolder, "Fits");
        const bool growRefused = !write(lockedFolder, grown);
        return readOnlyRefused && fitsInLocked && growRefused;
    }));
    EXPECT_EQ(folder.readFile("readonly/song.mp3"), bytes);
    EXPECT_EQ(filesIn(folder.filePath("readonly")), QStringList{"song.mp3"});
    EXPECT_EQ(filesIn(folder.filePath("locked")), QStringList{"song.mp3"});
    cMP3ID3v2 locked;
    locked.setMP3File(lockedFolder);
    EXPECT_EQ(locked.Title(), "Fits");
    QFile::setPermissions(folder.filePath("locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(cMP3ID3v2WriteTest, FramesUnsynchronisedByTheTagsFlagKeepTheirMeaningWhenWrittenBack)
{
    TempFolder folder;
    const QByteArray band = frame(4, "TPE2", QByteArray("\0\xFF\x00\xE9", 4));
    const QString path = folder.writeFile("song.mp3", id3Tag(4, band, 100, '\x80') + mpegAudio(2));
    cMP3ID3v2 tag;
    tag.setMP3File(path);
    ASSERT_EQ(tag.FrameTags("TPE2:1"), QString::fromLatin1("\xFF\xE9"));
    tag.setTitle("New");
    ASSERT_TRUE(tag.UpdateTag());

    const QByteArray now = folder.readFile("song.mp3");
    EXPECT_EQ(now[5], '\0');
    EXPECT_EQ(now.mid(10, band.size()),
              frame(4, "TPE2", QByteArray("\0\xFF\x00\xE9", 4), QByteArray("\0\x02", 2)));
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    const TagLibView view = tagLibView(file);
    EXPECT_EQ(view.texts.value("TPE2"), QStringList{QString::fromLatin1("\xFF\xE9")});
    EXPECT_EQ(view.texts.value("TIT2"), QStringList{"New"});
}

// A tag written through a symbolic link lands in the file it names, and the link stays a link,
// whichever way the file was assigned and whether the tag fits or grows.
TEST(cMP3ID3v2WriteTest, AWriteThroughALinkChangesTheFileItNamesAndKeepsTheLink)
{
    const struct
    {
        const char *what;
        bool forUpdate;
        int titleLength;
    } cases[] = {
        {"read, then written in place", false, 8},
        {"opened for the update, written in place", true, 8},
        {"read, then grown", false, 3000},
        {"opened for the update, grown", true, 3000},
    };
    for (const auto &c : cases) {
        TempFolder folder;
        const QByteArray audio = mpegAudio(5) + v1Tail();
        const QString path = folder.writeFile(
            "song.mp3",
            id3Tag(3, frame3("TIT2", text("Old")) + frame3("TPE1", text("Artist")), 200) + audio);
        ASSERT_TRUE(QFile::link(QStringLiteral("song.mp3"), folder.filePath("link.mp3")));

        cMP3ID3v2 tag;
        if (c.forUpdate)
            tag.setMP3FileForUpdate(folder.filePath("link.mp3"));
        else
            tag.setMP3File(folder.filePath("link.mp3"));
        EXPECT_EQ(tag.Title(), "Old") << c.what;
        const QString title(c.titleLength, 'T');
        tag.setTitle(title);
        ASSERT_TRUE(tag.UpdateTag()) << c.what << ": " << tag.ErrorDescription().toStdString();

        EXPECT_TRUE(QFileInfo(folder.filePath("link.mp3")).isSymLink()) << c.what;
        EXPECT_EQ(filesIn(folder.path()), (QStringList{"link.mp3", "song.mp3"})) << c.what;
        EXPECT_TRUE(folder.readFile("song.mp3").endsWith(audio)) << c.what;
        TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
        const TagLibView view = tagLibView(file);
        EXPECT_EQ(view.texts.value("TIT2"), QStringList{title}) << c.what;
        EXPECT_EQ(view.texts.value("TPE1"), QStringList{"Artist"}) << c.what;
    }
}

// A file opened for the update that cannot be written is still read, and the write says why.
TEST(cMP3ID3v2WriteTest, AFileThatCannotBeWrittenIsReadForTheUpdateAndTheWriteRefused)
{
    TempFolder folder;
    const QByteArray old = id3Tag(3, frame3("TIT2", text("Kept")), 100) + mpegAudio(2);
    const QString path = folder.writeFile("song.mp3", old);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(folder.filePath("absent.mp3"), folder.filePath("dangling.mp3")));

    cMP3ID3v2 tag;
    tag.setMP3FileForUpdate(path);
    EXPECT_EQ(tag.Title(), "Kept");
    tag.setTitle("New");
    EXPECT_FALSE(tag.UpdateTag());
    EXPECT_TRUE(tag.ErrorDescription().contains("read-only"))
        << tag.ErrorDescription().toStdString();
    EXPECT_EQ(folder.readFile("song.mp3"), old);

    cMP3ID3v2 dangling;
    dangling.setMP3FileForUpdate(folder.filePath("dangling.mp3"));
    dangling.setTitle("New");
    EXPECT_FALSE(dangling.UpdateTag());
    EXPECT_FALSE(dangling.ErrorDescription().isEmpty());
    EXPECT_FALSE(folder.exists("absent.mp3"));
}
