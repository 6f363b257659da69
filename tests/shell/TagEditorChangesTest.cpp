// The tag editor writes what the user changed, and only into files of the rows listed now.

#include "Id3v1TestSupport.h"
#include "Id3v2TestSupport.h"
#include "ShellFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace corvane;
using namespace corvane::test;

namespace {

const QByteArray kAudio = QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(1500, '\x33');

QByteArray textFrame(const QByteArray &id, const QByteArray &text)
{
    return frame3(id, QByteArray(1, '\0') + text);
}

// A version 3 tag with 100 bytes of padding.
QByteArray id3v2(const QByteArray &frames)
{
    return id3Tag(3, frames, 100);
}

QByteArray id3v1(const QByteArray &title, const QByteArray &artist, const QByteArray &album,
                 const QByteArray &year, char track, char genre)
{
    const auto put = [](const QByteArray &value, int width) {
        return value + QByteArray(width - value.size(), ' ');
    };
    return "TAG" + put(title, 30) + put(artist, 30) + put(album, 30) + year + put("note", 28) +
           QByteArray(1, '\0') + QByteArray(1, track) + QByteArray(1, genre);
}

// Every frame as TagLib renders it, by identifier, so any change to a frame shows.
QMap<QByteArray, QList<QByteArray>> framesOf(const QString &path)
{
    QMap<QByteArray, QList<QByteArray>> frames;
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    if (TagLib::ID3v2::Tag *tag = file.ID3v2Tag()) {
        for (const TagLib::ID3v2::Frame *f : tag->frameList()) {
            const TagLib::ByteVector bytes = f->render();
            frames[QByteArray(f->frameID().data(), 4)].append(
                QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        }
    }
    return frames;
}

} // namespace

class TagEditorChangesTest : public ShellTest
{
protected:
    void makeCurrent(int row)
    {
        window->gridView()->setCurrentIndex(window->grid().index(row - 1, 0));
    }
    QString text(const char *name) const { return field(name)->text(); }
    QComboBox *genre() const { return find<QComboBox>("cmbGenre"); }
    bool marked(const char *label) const { return find<QLabel>(label)->font().bold(); }

    // Twenty songs of one album set, each with its own title, two albums, their years, a
    // text genre, a picture, and an ID3v1 tag of the same kind; the artist is misspelt.
    void writeSongs(const QString &sub)
    {
        for (int i = 1; i <= 20; ++i) {
            const QByteArray n = QByteArray::number(i);
            const QByteArray album = i <= 10 ? "First" : "Second";
            const QByteArray year = i <= 10 ? "1971" : "1973";
            const QByteArray tag = id3v2(
                textFrame("TIT2", "Song " + n) + textFrame("TPE1", "Mispelt") +
                textFrame("TALB", album) + textFrame("TYER", year) + textFrame("TCON", "Rock") +
                textFrame("TRCK", n) +
                frame3("APIC", QByteArray("\0image/png\0\x03\0", 13) + QByteArray(300, char(i))));
            folder.writeFile(sub + "/song" + n + ".mp3",
                             tag + kAudio +
                                 id3v1("Song " + n, "Mispelt", album, year, char(i), 17));
        }
    }
};

TEST_F(TagEditorChangesTest, ListingAnotherFolderClearsTheFieldsSoNothingOfTheFirstIsWritten)
{
    folder.writeFile("A/a.mp3",
                     id3v2(textFrame("TIT2", "Title A") + textFrame("TPE1", "Artist A")) + kAudio +
                         id3v1("Title A", "Artist A", "Album A", "2001", 4, 17));
    const QByteArray b = id3v2(textFrame("TIT2", "Title B")) + kAudio;
    folder.writeFile("B/b1.mp3", b);
    folder.writeFile("B/b2.mp3", b);

    window->clickTab(static_cast<int>(MethodTab::ID3Tag));
    find<QRadioButton>("optID3V2")->click();
    window->selectFolder(folder.filePath("A"));
    makeCurrent(1);
    ASSERT_EQ(text("txtTitle"), "Title A");
    ASSERT_EQ(text("txtArtist"), "Artist A");

    window->selectFolder(folder.filePath("B"));
    EXPECT_NE(text("txtTitle"), "Title A");
    EXPECT_EQ(text("txtArtist"), "");
    EXPECT_TRUE(find<QRadioButton>("optID3V2")->isChecked()) << "the V1/V2 choice stays";

    // With the grid holding no current row, the fields are empty.
    window->gridView()->setCurrentIndex({});
    EXPECT_EQ(text("txtTitle"), "");
    EXPECT_EQ(find<QPlainTextEdit>("txtComments")->toPlainText(), "");

    click("cmdSetTag");
    EXPECT_TRUE(prompter.questions.isEmpty());
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text,
              "No tag field has been changed, so there is nothing to write.");
    EXPECT_EQ(folder.readFile("B/b1.mp3"), b);
    EXPECT_EQ(folder.readFile("B/b2.mp3"), b);
}

TEST_F(TagEditorChangesTest, SetTagAfterFixingTheArtistLeavesEveryOtherFieldOfEveryFileAlone)
{
    for (const bool v2 : {false, true}) {
        const QString sub = v2 ? "v2" : "v1";
        writeSongs(sub);
        window->selectFolder(folder.filePath(sub));
        ASSERT_EQ(window->grid().rows(), 20);
        window->clickTab(static_cast<int>(MethodTab::ID3Tag));
        find<QRadioButton>(v2 ? "optID3V2" : "optID3V1")->click();
        makeCurrent(3);
        ASSERT_EQ(text("txtArtist").trimmed(), "Mispelt");
        EXPECT_FALSE(marked("lblArtist"));

        QMap<QString, QMap<QByteArray, QList<QByteArray>>> framesBefore;
        QMap<QString, TagLibId3v1> v1Before;
        for (int r = 1; r <= 20; ++r) {
            const QString path = window->grid().rowPath(r);
            framesBefore[path] = framesOf(path);
            v1Before[path] = readWithTagLib(path);
        }

        field("txtArtist")->setText("Misspelt");
        EXPECT_TRUE(marked("lblArtist"));
        EXPECT_FALSE(marked("lblTitle"));
        prompter.questions.clear();
        click("cmdSetTag");
        ASSERT_EQ(prompter.questions.size(), 1);
        EXPECT_TRUE(prompter.questions[0].startsWith(
            "Are you sure to set tag information to all the selected files."));
        EXPECT_TRUE(prompter.questions[0].contains("Fields to write: Artist\r\n"));
        EXPECT_TRUE(prompter.questions[0].endsWith("Checked MP3 files: 20"));
        EXPECT_EQ(column(FileGrid::NewFileName), QStringList(20, "Set Tag (OK)")) << v2;

        for (int r = 1; r <= 20; ++r) {
            const QString path = window->grid().rowPath(r);
            QMap<QByteArray, QList<QByteArray>> frames = framesOf(path);
            QMap<QByteArray, QList<QByteArray>> expected = framesBefore[path];
            TagLibId3v1 v1 = readWithTagLib(path);
            TagLibId3v1 v1Expected = v1Before[path];
            if (v2) {
                ASSERT_EQ(frames.value("TPE1").size(), 1);
                EXPECT_TRUE(frames["TPE1"][0].endsWith("Misspelt"));
                frames.remove("TPE1");
                expected.remove("TPE1");
            } else {
                v1Expected.artist = "Misspelt";
            }
            EXPECT_EQ(frames, expected) << path.toStdString();
            EXPECT_EQ(v1, v1Expected) << path.toStdString();
        }
    }
}

TEST_F(TagEditorChangesTest, TheEmptyGenreChosenOnPurposeRemovesTheGenre)
{
    const QByteArray song = id3v2(textFrame("TIT2", "T") + textFrame("TCON", "(17)Rock")) + kAudio +
                            id3v1("T", "A", "B", "1999", 2, 17);
    folder.writeFile("songs/s.mp3", song);
    window->selectFolder(folder.filePath("songs"));
    window->clickTab(static_cast<int>(MethodTab::ID3Tag));
    for (const bool v2 : {false, true}) {
        find<QRadioButton>(v2 ? "optID3V2" : "optID3V1")->click();
        makeCurrent(1);
        ASSERT_EQ(genre()->currentText(), "Rock");
        genre()->setCurrentIndex(0);
        EXPECT_TRUE(marked("lblGenre"));
        click("cmdSetTag");
        const QString path = window->grid().rowPath(1);
        if (v2) {
            EXPECT_FALSE(framesOf(path).contains("TCON"));
            EXPECT_EQ(framesOf(path).value("TIT2").size(), 1);
        } else {
            EXPECT_EQ(readWithTagLib(path).genre, 255u);
        }
    }
}

TEST_F(TagEditorChangesTest, TheTrackIsShownAndWrittenWhenChanged)
{
    const QByteArray song = id3v2(textFrame("TIT2", "T") + textFrame("TRCK", "4/9")) + kAudio +
                            id3v1("T", "A", "B", "1999", 4, 17);
    folder.writeFile("songs/s.mp3", song);
    window->selectFolder(folder.filePath("songs"));
    window->clickTab(static_cast<int>(MethodTab::ID3Tag));
    const QString path = window->grid().rowPath(1);

    makeCurrent(1);
    EXPECT_EQ(text("txtTrack"), "4");
    field("txtTrack")->setText("300");
    click("cmdSetTag");
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text, "An ID3V1 tag holds track numbers from 0 to 255 only.");
    EXPECT_EQ(folder.readFile("songs/s.mp3"), song);

    field("txtTrack")->setText("7");
    click("cmdSetTag");
    EXPECT_TRUE(prompter.questions.last().contains("Fields to write: Track\r\n"));
    EXPECT_EQ(readWithTagLib(path).track, 7u);
    EXPECT_EQ(readWithTagLib(path).title, "T");

    find<QRadioButton>("optID3V2")->click();
    EXPECT_EQ(text("txtTrack"), "4/9");
    EXPECT_FALSE(marked("lblTrack")) << "refilled fields are unchanged again";
    field("txtTrack")->setText("7/12");
    click("cmdSetTag");
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    EXPECT_EQ(file.ID3v2Tag()->track(), 7u);
    EXPECT_EQ(framesOf(path).value("TRCK").value(0).mid(10), QByteArray("\0007/12", 5));
    EXPECT_EQ(QString::fromStdWString(file.ID3v2Tag()->title().toWString()), "T");
}
