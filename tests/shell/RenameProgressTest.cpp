#include "ChildWidget.h"
#include "ShellFixture.h"

#include "dlgViewLog.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <QSet>

#include <algorithm>

using namespace corvane;
using namespace corvane::test;

namespace {

constexpr int kFiles = 300;

// What a timer sees of the window while Apply or Undo renames.
struct DuringTheRun
{
    int ticks = 0;
    bool inputTaken = false;
    QStringList messages;
    int progressMaximum = -1;
    QList<int> progress;
};

class RenameProgressTest : public ShellTest
{
protected:
    // kFiles files listed and previewed with a prefix; one of them cannot take its new name.
    void previewManyFiles()
    {
        for (int i = 0; i < kFiles; ++i) {
            QFile file(folder.filePath(QString("f%1.txt").arg(i, 4, 10, QChar('0'))));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // A folder is not listed with the files, but it holds the name f0002.txt would get.
        folder.makeFolder("n_f0002.txt");
        window->selectFolder(folder.path());
        ASSERT_EQ(window->grid().rows(), kFiles);
        window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
        field("txtPrefix")->setText("n_");
        click("cmdPreview");
        ASSERT_TRUE(find<QPushButton>("cmdApply")->isEnabled());
        // Every slice's deadline has passed when it starts: each slice makes one rename, however
        // fast or busy the machine, so the run takes kFiles slices.
        window->setRenameSliceMs(0);
    }

    // Clicks a command button with a timer running that watches the window and tries to get
    // other commands through while the renames are under way.
    DuringTheRun clickWhileWatching(const char *button)
    {
        DuringTheRun seen;
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!window->isRenaming())
                return;
            ++seen.ticks;
            seen.messages << window->statusText("Message");
            if (auto *bar = window->findChild<QProgressBar *>("prgRename")) {
                seen.progressMaximum = bar->maximum();
                seen.progress << bar->value();
            }
            if (seen.ticks != 2)
                return;
            const quint64 revision = window->grid().revision();
            for (const char *name : {"cmdPreview", "cmdApply", "cmdUndo", "cmdDeselectAll"})
                QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton);
            QHeaderView *header = window->gridView()->horizontalHeader();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(0) + 5, 5));
            // The tree may move by itself while its folders change on disk.
            auto *tree = find<QTreeView>("ftv");
            tree->setCurrentIndex(treeIndex(QDir::tempPath()));
            seen.inputTaken = window->centralWidget()->isEnabled() ||
                              window->menuBar()->isEnabled() ||
                              window->grid().revision() != revision ||
                              window->grid().rows() != kFiles || checkedRows().size() != kFiles;
        });
        timer.start();
        find<QPushButton>(button)->setFocus();
        click(button);
        return seen;
    }

    void expectUsableAgain(QWidget *focus)
    {
        EXPECT_FALSE(window->isRenaming());
        EXPECT_TRUE(window->centralWidget()->isEnabled());
        EXPECT_TRUE(window->menuBar()->isEnabled());
        EXPECT_EQ(window->findChild<QProgressBar *>("prgRename"), nullptr);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(window->focusWidget(), focus);
        EXPECT_TRUE(prompter.messages.isEmpty());
    }

    static void expectProgress(const DuringTheRun &seen, int total)
    {
        EXPECT_GT(seen.ticks, 10) << "the window handled its events while renaming";
        EXPECT_FALSE(seen.inputTaken);
        EXPECT_EQ(seen.progressMaximum, total);
        ASSERT_FALSE(seen.progress.isEmpty());
        EXPECT_TRUE(std::is_sorted(seen.progress.begin(), seen.progress.end()));
        EXPECT_LT(seen.progress.first(), seen.progress.last());
    }
};

TEST_F(RenameProgressTest, ALongApplyAndUndoShowProgressAndEndAsOneRunWould)
{
    settings.ShowRenameLog = 1;
    previewManyFiles();
    showActive();
    const QStringList before = column(FileGrid::FileName);
    // The log window opens once the renames are done; it is read and closed from the event
    // loop it runs.
    QString log;
    QTimer logWatcher;
    QObject::connect(&logWatcher, &QTimer::timeout, [&] {
        auto *shown = window->findChild<dlgViewLog *>("dlgViewLog");
        if (shown && shown->isVisible()) {
            log = test::child<QPlainTextEdit>(*shown, "txtLog")->toPlainText();
            shown->accept();
        }
    });
    logWatcher.start(10);

    const DuringTheRun applying = clickWhileWatching("cmdApply");

    expectProgress(applying, kFiles);
    EXPECT_EQ(QSet<QString>(applying.messages.begin(), applying.messages.end()),
              QSet<QString>{"Renaming Files..."});
    const QString summary =
        QString::number(kFiles - 1) + " file(s) renamed successfully. Unable to rename 1 file(s)";
    EXPECT_EQ(window->statusText("Message"), summary);
    const QStringList names = column(FileGrid::FileName);
    const QStringList results = column(FileGrid::NewFileName);
    for (int r = 1; r <= kFiles; ++r) {
        const QString &name = before[r - 1];
        SCOPED_TRACE(name.toStdString());
        const bool clash = name == "f0002.txt";
        EXPECT_EQ(names[r - 1], clash ? name : "n_" + name);
        EXPECT_EQ(results[r - 1], clash ? "Rename File (Error)" : "Rename File (OK)");
        EXPECT_EQ(window->grid().cellColor(r, FileGrid::NewFileName) == kColorRed, clash);
        EXPECT_TRUE(folder.exists(names[r - 1]));
    }
    EXPECT_EQ(log.count("] = OK"), kFiles - 1);
    EXPECT_TRUE(log.endsWith(summary));
    EXPECT_EQ(find<QPushButton>("cmdPreview")->text(), "Re&fresh");
    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("cmdUndo")->isEnabled());
    expectUsableAgain(find<QPushButton>("cmdUndo"));

    const DuringTheRun undoing = clickWhileWatching("cmdUndo");

    expectProgress(undoing, kFiles - 1);
    EXPECT_EQ(QSet<QString>(undoing.messages.begin(), undoing.messages.end()),
              QSet<QString>{"Undoing Rename Files..."});
    EXPECT_EQ(window->statusText("Message"), QString::number(kFiles - 1) + " file(s) restored.");
    EXPECT_EQ(column(FileGrid::FileName), before);
    for (int r = 1; r <= kFiles; ++r) {
        const bool clash = before[r - 1] == "f0002.txt";
        // The failed record was dropped by Apply: Undo leaves its row as Apply left it.
        EXPECT_EQ(window->grid().cellText(r, FileGrid::NewFileName),
                  clash ? "Rename File (Error)" : "Undo (OK)");
        EXPECT_EQ(window->grid().cellColor(r, FileGrid::NewFileName) == kColorRed, clash);
        EXPECT_TRUE(folder.exists(before[r - 1]));
    }
    EXPECT_FALSE(find<QPushButton>("cmdUndo")->isEnabled());
    expectUsableAgain(find<QPushButton>("cmdReset"));
}

TEST_F(RenameProgressTest, ClosingDuringALongApplyWaitsForTheRenames)
{
    settings.ShowRenameLog = 1;
    previewManyFiles();
    showActive();
    bool closedWhileRenaming = true;
    QTimer::singleShot(0, [&] { closedWhileRenaming = window->close(); });

    click("cmdApply");

    EXPECT_FALSE(closedWhileRenaming);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->findChild<dlgViewLog *>("dlgViewLog"), nullptr) << "no log after a close";
    EXPECT_EQ(QDir(folder.path()).entryList({"n_*"}, QDir::Files).size(), kFiles - 1);
}

} // namespace
