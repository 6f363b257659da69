#include "ShellFixture.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

using namespace corvane;
using namespace corvane::test;

namespace {

constexpr int kFiles = 300;

QByteArray textFrame(const char *id, const QByteArray &text)
{
    const QByteArray payload = '\0' + text;
    QByteArray bytes(id, 4);
    const auto size = static_cast<quint32>(payload.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((size >> shift) & 0xFF);
    return bytes + QByteArray(2, '\0') + payload;
}

// A version 2.3 tag holding a title, before a little audio.
QByteArray taggedSong(const QByteArray &title)
{
    const QByteArray body = textFrame("TIT2", title) + QByteArray(16, '\0');
    QByteArray bytes("ID3\x03\0\0", 6);
    const auto size = static_cast<quint32>(body.size());
    for (int shift = 21; shift >= 0; shift -= 7)
        bytes += static_cast<char>((size >> shift) & 0x7F);
    return bytes + body + QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(413, '\x11');
}

class PreviewProgressTest : public ShellTest
{
protected:
    void listSongs()
    {
        for (int i = 0; i < kFiles; ++i)
            folder.writeFile(QString("s%1.mp3").arg(i, 4, 10, QChar('0')),
                             taggedSong("Title " + QByteArray::number(i)));
        window->selectFolder(folder.path());
        ASSERT_EQ(window->grid().rows(), kFiles);
        window->clickTab(static_cast<int>(MethodTab::ID3Tag));
        find<QPlainTextEdit>("txtMaskPreview")->setPlainText("<ID3V2!Title>.mp3");
        // Every slice's deadline has passed when it starts: each slice reads one file's tags,
        // however fast or busy the machine, so the preview takes kFiles slices.
        window->setRenameSliceMs(0);
    }
};

TEST_F(PreviewProgressTest, ALongId3PreviewKeepsTheWindowResponsiveAndEndsWithEveryName)
{
    listSongs();
    showActive();
    int ticks = 0;
    bool inputTaken = false;
    bool busyCursor = true;
    QStringList messages;
    int progressMaximum = -1;
    QList<int> progress;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!window->isRenaming())
            return;
        ++ticks;
        messages << window->statusText("Message");
        busyCursor = busyCursor && QApplication::overrideCursor() != nullptr;
        if (auto *bar = window->findChild<QProgressBar *>("prgRename")) {
            progressMaximum = bar->maximum();
            progress << bar->value();
        }
        if (ticks != 2)
            return;
        const quint64 revision = window->grid().revision();
        for (const char *name : {"cmdPreview", "cmdDeselectAll", "cmdSelectAll"})
            QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton);
        inputTaken = window->centralWidget()->isEnabled() || window->menuBar()->isEnabled() ||
                     window->grid().revision() != revision || checkedRows().size() != kFiles;
    });
    timer.start();
    find<QPushButton>("cmdPreview")->setFocus();

    click("cmdPreview");

    EXPECT_GT(ticks, 10) << "the window handled its events while reading the tags";
    EXPECT_FALSE(inputTaken);
    EXPECT_TRUE(busyCursor);
    EXPECT_EQ(QSet<QString>(messages.begin(), messages.end()),
              QSet<QString>{"Generating Preview..."});
    EXPECT_EQ(progressMaximum, kFiles);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.first(), progress.last());

    EXPECT_EQ(window->statusText("Message"), "Done.");
    const QStringList names = column(FileGrid::FileName);
    const QStringList newNames = column(FileGrid::NewFileName);
    for (int r = 0; r < kFiles; ++r)
        ASSERT_EQ(newNames[r], "Title " + QString::number(names[r].mid(1, 4).toInt()) + ".mp3")
            << names[r].toStdString();
    EXPECT_TRUE(find<QPushButton>("cmdApply")->isEnabled());
    EXPECT_FALSE(window->isRenaming());
    EXPECT_TRUE(window->centralWidget()->isEnabled());
    EXPECT_TRUE(window->menuBar()->isEnabled());
    EXPECT_EQ(window->findChild<QProgressBar *>("prgRename"), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(window->focusWidget(), find<QPushButton>("cmdPreview"));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(PreviewProgressTest, ClosingDuringALongPreviewWaitsForItsEnd)
{
    listSongs();
    showActive();
    bool closedWhilePreviewing = true;
    QTimer::singleShot(0, [&] { closedWhilePreviewing = window->close(); });

    click("cmdPreview");

    EXPECT_FALSE(closedWhilePreviewing);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->statusText("Message"), "Done.");
    EXPECT_EQ(column(FileGrid::NewFileName).filter(QRegularExpression("^Title \\d+\\.mp3$")).size(),
              kFiles);
}

TEST_F(PreviewProgressTest, AnEditDuringALivePreviewCancelsItAndTheNewMaskIsPreviewed)
{
    listSongs();
    window->setLivePreviewDelayMs(0);
    auto *mask = find<QPlainTextEdit>("txtMaskPreview");
    int busySlices = 0;
    bool fieldsTakeEdits = true;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!window->findChild<QProgressBar *>("prgRename"))
            return;
        ++busySlices;
        fieldsTakeEdits = fieldsTakeEdits && mask->isEnabled() && !window->gridView()->isEnabled();
        if (busySlices == 2)
            mask->setPlainText("<ID3V2!Title>-b.mp3");
    });
    timer.start();
    // A name of the first mask in the grid would mean its preview was not cancelled.
    bool firstMaskShown = false;
    QObject::connect(&window->grid(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &first) {
                         firstMaskShown = firstMaskShown ||
                                          window->grid()
                                              .index(first.row(), FileGrid::NewFileName)
                                              .data()
                                              .toString()
                                              .contains(QRegularExpression("^Title \\d+\\.mp3$"));
                     });
    // Counted rounds of the event loop: the first preview starts, is cancelled by the edit and
    // the second one runs to its end.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    EXPECT_TRUE(fieldsTakeEdits);
    EXPECT_GT(busySlices, 2);
    EXPECT_FALSE(firstMaskShown);
    const QStringList newNames = column(FileGrid::NewFileName);
    EXPECT_EQ(newNames.filter(QRegularExpression("^Title \\d+-b\\.mp3$")).size(), kFiles);
    EXPECT_EQ(window->statusText("Message"), "Done.");
    EXPECT_TRUE(find<QPushButton>("cmdApply")->isEnabled());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

} // namespace
