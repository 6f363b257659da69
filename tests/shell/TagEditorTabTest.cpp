#include "ShellFixture.h"

#include "TagEditor.h"
#include "history/History.h"

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace corvane;
using namespace corvane::test;

namespace {

const QByteArray kAudio(2000, '\x55');
// Rows of a long Set Tag, written one a slice.
constexpr int kLongRunRows = 500;

// 128 bytes at the end of the file: "TAG", title, artist, album, year, comment, track, genre.
QByteArray id3v1(const QByteArray &title, const QByteArray &artist, char genre)
{
    const auto put = [](const QByteArray &value, int width) {
        return value + QByteArray(width - value.size(), '\0');
    };
    return "TAG" + put(title, 30) + put(artist, 30) + put("Album", 30) + "1999" +
           put("v1 comment", 28) + QByteArray(1, '\0') + QByteArray(1, '\x03') +
           QByteArray(1, genre);
}

// A version 3 tag with plain frame sizes and text frames in the 8-bit code page.
QByteArray id3v2(const QList<std::pair<QByteArray, QByteArray>> &frames)
{
    QByteArray body;
    for (const auto &[id, text] : frames) {
        const QByteArray data = QByteArray(1, '\0') + text;
        QByteArray size(4, '\0');
        size[3] = static_cast<char>(data.size());
        body += id + size + QByteArray(2, '\0') + data;
    }
    QByteArray header = QByteArray("ID3\x03\0\0", 6);
    const int length = static_cast<int>(body.size());
    for (int shift : {21, 14, 7, 0})
        header += static_cast<char>((length >> shift) & 0x7F);
    return header + body;
}

} // namespace

class TagEditorTabTest : public ShellTest
{
protected:
    void makeCurrent(int row)
    {
        window->gridView()->setCurrentIndex(window->grid().index(row - 1, 0));
    }
    QString text(const char *name) const { return field(name)->text(); }
    QString comments() const { return find<QPlainTextEdit>("txtComments")->toPlainText(); }
    QComboBox *genre() const { return find<QComboBox>("cmbGenre"); }
    // Checked MP3 rows whose file does not exist: every write fails, quickly.
    void appendMissingFiles(int count)
    {
        std::vector<GridRow> rows(static_cast<std::size_t>(count));
        for (GridRow &row : rows) {
            row.fileName = "missing.mp3";
            row.extension = "mp3";
            row.location = folder.path().chopped(1);
            row.check = GridRow::Check::Checked;
        }
        window->grid().appendRows(std::move(rows));
    }
};

TEST_F(TagEditorTabTest, TheCurrentRowShowsItsTagsAndTheOptionsSwitchWithoutReading)
{
    folder.writeFile("song.mp3",
                     id3v2({{"TIT2", "V2 Title"}, {"TPE1", "V2 Artist"}, {"TCON", "(0)"}}) +
                         kAudio + id3v1("V1 Title", "V1 Artist", 17));
    folder.writeFile("notes.txt", "text");
    addRows({"song.mp3", "notes.txt"});

    makeCurrent(1);
    EXPECT_EQ(text("txtTitle"), "V1 Title");
    EXPECT_EQ(text("txtArtist"), "V1 Artist");
    EXPECT_EQ(text("txtAlbum"), "Album");
    EXPECT_EQ(text("txtYear"), "1999");
    EXPECT_EQ(comments(), "v1 comment");
    EXPECT_EQ(genre()->currentText(), "Rock");

    // The window's tag objects hold what was read: the file is not read again.
    folder.writeFile("song.mp3", kAudio);
    find<QRadioButton>("optID3V2")->click();
    EXPECT_EQ(text("txtTitle"), "V2 Title");
    EXPECT_EQ(text("txtArtist"), "V2 Artist");
    EXPECT_EQ(text("txtYear"), "");
    EXPECT_EQ(genre()->currentIndex(), 0) << "genre 0 shows the empty entry";
    find<QRadioButton>("optID3V1")->click();
    EXPECT_EQ(text("txtTitle"), "V1 Title");

    // Another row clears the fields; typed values stay until something refreshes them.
    makeCurrent(2);
    EXPECT_EQ(text("txtTitle"), "");
    EXPECT_EQ(genre()->currentIndex(), 0);
    field("txtTitle")->setText("typed");
    find<QRadioButton>("optID3V2")->click();
    EXPECT_EQ(text("txtTitle"), "typed") << "a non-MP3 row shows nothing";

    // Selecting the tab reads the current MP3 row again without clearing first: a file
    // without genre leaves the picker as the user set it.
    makeCurrent(1);
    find<QRadioButton>("optID3V1")->click();
    genre()->setCurrentIndex(genre()->findText("Pop"));
    folder.writeFile("song.mp3", kAudio + id3v1("Again", "A", '\xFF'));
    window->clickTab(static_cast<int>(MethodTab::ID3Tag));
    EXPECT_EQ(text("txtTitle"), "Again");
    EXPECT_EQ(genre()->currentText(), "Pop");
}

// A genre name outside the table shows as it stands, but cannot be chosen for other files (the
// picker writes numbers); a tag this reader cannot read says so rather than showing nothing.
TEST_F(TagEditorTabTest, AnOwnGenreNameAndAnUnreadableTagShowInTheEditor)
{
    const QByteArray v22 =
        QByteArray("ID3\x02\0\0\0\0\0\x0A", 10) + "TT2" + QByteArray("\0\0\x04\0Old", 7);
    folder.writeFile("mine.mp3", id3v2({{"TIT2", "Mine"}, {"TCON", "My Genre"}}) + kAudio);
    folder.writeFile("old.mp3", v22 + kAudio);
    folder.writeFile("rock.mp3", id3v2({{"TCON", "(17)"}}) + kAudio);
    addRows({"mine.mp3", "old.mp3", "rock.mp3"});
    find<QRadioButton>("optID3V2")->click();
    auto *comments = find<QPlainTextEdit>("txtComments");

    makeCurrent(1);
    EXPECT_EQ(genre()->currentText(), "My Genre");
    const int own = genre()->currentIndex();
    EXPECT_FALSE(genre()->model()->flags(genre()->model()->index(own, 0)) & Qt::ItemIsEnabled);
    EXPECT_EQ(comments->placeholderText(), "");

    makeCurrent(2);
    EXPECT_EQ(text("txtTitle"), "");
    EXPECT_EQ(comments->placeholderText(), "ID3v2.2 tags cannot be read or written.");
    EXPECT_EQ(genre()->findText("My Genre"), -1) << "another file's name does not linger";

    makeCurrent(3);
    EXPECT_EQ(genre()->currentText(), "Rock");
    EXPECT_EQ(comments->placeholderText(), "");
    EXPECT_EQ(genre()->count(), own) << "only the table's entries";
}

TEST_F(TagEditorTabTest, SetTagAsksFirstAndMarksEveryCheckedRow)
{
    folder.writeFile("a.mp3", kAudio);
    folder.writeFile("notes.txt", "text");
    folder.writeFile("tiny.mp3", "short");
    addRows({"a.mp3", "notes.txt", "tiny.mp3"});
    window->grid().setColumnText(FileGrid::NewFileName, "previewed");
    field("txtTitle")->setText("Title");

    prompter.answerYes = false;
    click("cmdSetTag");
    EXPECT_EQ(column(FileGrid::NewFileName), QStringList(3, "previewed"));
    EXPECT_EQ(folder.readFile("a.mp3"), kAudio);
    EXPECT_TRUE(prompter.messages.isEmpty());

    prompter.answerYes = true;
    genre()->setCurrentIndex(genre()->findText("Pop"));
    click("cmdSetTag");
    EXPECT_EQ(column(FileGrid::NewFileName),
              QStringList({"Set Tag (OK)", "Non MP3 File", "Set Tag (Error)"}));
    EXPECT_EQ(window->grid().cellColor(3, FileGrid::NewFileName), kColorRed);
    EXPECT_EQ(window->statusText("Message"), "Set Tag information done. 1 file(s) written "
                                             "successfully. Unable to write 2 file(s)");
    const QByteArray written = folder.readFile("a.mp3");
    ASSERT_EQ(written.size(), kAudio.size() + 128);
    EXPECT_EQ(written.mid(kAudio.size(), 8), "TAGTitle");
    EXPECT_EQ(written.back(), '\x0D') << "Pop is genre 13";
    EXPECT_FALSE(window->isRenaming());
    EXPECT_EQ(text("txtTitle"), "Title") << "the fields keep what was written";
}

// Number tracks over the checked rows in the order the grid shows them (Track2 before Track10),
// with the total, as one batch of the history.
TEST_F(TagEditorTabTest, NumberTracksFollowsTheGridsOrderAsOneBatch)
{
    const QStringList names = {"Track3.mp3", "Track1.mp3", "Track10.mp3", "Track2.mp3"};
    for (const QString &name : names)
        folder.writeFile(name, kAudio);
    addRows(names);
    window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    const size_t batchesBefore = History::list().batches.size();
    find<QRadioButton>("optID3V2")->click();
    click("chkNumberTracks");
    click("chkWithTotal");
    EXPECT_FALSE(field("txtTrack")->isEnabled()) << "the numbers take the typed track's place";
    prompter.answerYes = true;
    click("cmdSetTag");
    EXPECT_EQ(column(FileGrid::NewFileName), QStringList(4, "Set Tag (OK)"));
    const std::pair<const char *, const char *> expected[] = {{"Track1.mp3", "1/4"},
                                                              {"Track2.mp3", "2/4"},
                                                              {"Track3.mp3", "3/4"},
                                                              {"Track10.mp3", "4/4"}};
    for (const auto &[name, track] : expected) {
        TagLib::MPEG::File file(QFile::encodeName(folder.filePath(name)).constData(), false);
        ASSERT_TRUE(file.ID3v2Tag()) << name;
        const TagLib::ID3v2::FrameList frames = file.ID3v2Tag()->frameListMap()["TRCK"];
        ASSERT_FALSE(frames.isEmpty()) << name;
        EXPECT_EQ(frames.front()->toString().to8Bit(), track) << name;
    }
    EXPECT_EQ(History::list().batches.size(), batchesBefore + 1);
}

TEST_F(TagEditorTabTest, ALongRunEndsWithTheWindowUsableAgain)
{
    // One row a slice, so the run takes many slices: each opens (and misses) its file.
    appendMissingFiles(kLongRunRows);
    window->tagEditor()->setSliceMs(0);
    showActive();
    auto *setTag = find<QPushButton>("cmdSetTag");
    window->clickTab(static_cast<int>(MethodTab::ID3Tag));
    setTag->setFocus();
    field("txtTitle")->setText("Title");
    setTag->click();
    EXPECT_EQ(window->grid().cellText(kLongRunRows, FileGrid::NewFileName), "Set Tag (Error)");
    EXPECT_EQ(window->statusText("Message"), "Set Tag information done. Unable to write " +
                                                 QString::number(kLongRunRows) + " file(s)");
    EXPECT_TRUE(window->centralWidget()->isEnabled());
    EXPECT_TRUE(window->menuBar()->isEnabled());
    EXPECT_EQ(window->findChild<QWidget *>("prgSetTag"), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), setTag);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TagEditorTabTest, ClosingDuringALongRunWaitsForTheWrites)
{
    appendMissingFiles(kLongRunRows);
    showActive();
    window->clickTab(static_cast<int>(MethodTab::ID3Tag));
    field("txtTitle")->setText("Title");
    // One file a slice, however fast or busy the machine.
    window->tagEditor()->setSliceMs(0);
    bool closedWhileWriting = true;
    bool visibleAtClose = false;
    QTimer::singleShot(0, [&] {
        closedWhileWriting = window->close();
        visibleAtClose = window->isVisible();
    });

    click("cmdSetTag");

    EXPECT_FALSE(closedWhileWriting);
    EXPECT_TRUE(visibleAtClose);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->grid().cellText(kLongRunRows, FileGrid::NewFileName), "Set Tag (Error)");
}

TEST_F(TagEditorTabTest, ALongRunIsTheWindowsOneLongRun)
{
    appendMissingFiles(kLongRunRows);
    showActive();
    window->clickTab(static_cast<int>(MethodTab::ID3Tag));
    field("txtTitle")->setText("Title");
    // One file a slice, however fast or busy the machine.
    window->tagEditor()->setSliceMs(0);
    int ticks = 0;
    int progressMaximum = -1;
    bool busy = false;
    bool listingStarted = false;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *bar = window->findChild<QProgressBar *>("prgSetTag");
        if (!bar || ++ticks != 2)
            return;
        progressMaximum = bar->maximum();
        busy = window->isRenaming();
        // A tree that moves by itself must not list another folder over the rows being written,
        // and no second long run may start.
        auto *tree = find<QTreeView>("ftv");
        tree->setCurrentIndex(treeIndex(QDir::tempPath()));
        listingStarted = window->runListing();
        QTest::mouseClick(find<QPushButton>("cmdPreview"), Qt::LeftButton);
    });
    timer.start();

    click("cmdSetTag");

    EXPECT_GE(ticks, 2);
    EXPECT_EQ(progressMaximum, kLongRunRows);
    EXPECT_TRUE(busy);
    EXPECT_FALSE(listingStarted);
    ASSERT_EQ(window->grid().rows(), kLongRunRows);
    EXPECT_EQ(window->grid().cellText(kLongRunRows, FileGrid::NewFileName), "Set Tag (Error)");
    EXPECT_EQ(window->statusText("Message"), "Set Tag information done. Unable to write " +
                                                 QString::number(kLongRunRows) + " file(s)");
    EXPECT_FALSE(window->isRenaming());
}
