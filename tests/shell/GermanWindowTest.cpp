#include "GermanSession.h"
#include "ShellFixture.h"
#include "execution/RenameLog.h"
#include "history/History.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

using namespace corvane;
using namespace corvane::test;

namespace {

// A window built while the German translation is installed, as main() builds it.
class GermanWindowTest : public ShellTest
{
protected:
    GermanSession german;
};

struct SessionRename
{
    QString log;
    QString status;
};

// Renames two files to upper case in a window built after the session's translations are in
// place (the choice is made in a list that shows it translated); a third already has its new
// name. Returns the rename log and the status bar's message.
SessionRename renameInSession(bool inGerman)
{
    std::optional<GermanSession> german;
    if (inGerman)
        german.emplace();
    TempFolder folder;
    folder.writeFile("a.txt", "a");
    folder.writeFile("b.txt", "b");
    folder.writeFile("C.txt", "c");
    FakePrompter prompter;
    FixedClock clock;
    ProgramSettings settings;
    settings.StartupFolder = folder.path();
    frmMain window(settings, folder.filePath("Settings.ini"), prompter, clock);
    window.selectFolder(folder.path());
    window.clickTab(static_cast<int>(MethodTab::General));
    auto *letterCase = window.findChild<QComboBox *>("cmbNewFileNameFormat");
    letterCase->setCurrentIndex(letterCase->findData("Upper Case"));
    EXPECT_EQ(letterCase->currentText(), inGerman ? "Großbuchstaben" : "Upper Case");
    auto *preview = window.findChild<QAbstractButton *>("cmdPreview");
    EXPECT_EQ(preview->text(), inGerman ? "&Vorschau" : "&Preview");
    preview->click();
    window.findChild<QAbstractButton *>("cmdApply")->click();
    EXPECT_TRUE(folder.exists("A.TXT") || folder.exists("A.txt"));
    // The log names the folder; both sessions rename in folders of their own.
    return {QString(window.lastLog()).replace(folder.path(), "FOLDER/"),
            window.statusText("Message")};
}

} // namespace

// Captions from each place texts come from: the designer forms, the window's own code and
// core, with the tab strip and the accelerators they carry.
TEST_F(GermanWindowTest, ShowsTheWindowInGerman)
{
    ASSERT_TRUE(german.loaded);
    EXPECT_EQ(window->menuBar()->actions().value(0)->text(), "Datei");
    EXPECT_EQ(find<QPushButton>("cmdPreview")->text(), "&Vorschau");
    EXPECT_EQ(find<QPushButton>("cmdApply")->text(), "&Anwenden");
    EXPECT_EQ(find<QCheckBox>("chkShowHidden")->text(), "Versteckte Dateien anzeigen");
    auto *tabs = window->findChild<QTabWidget *>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(static_cast<int>(MethodTab::ReplaceRemove)), "Ersetzen/Entfernen");
    EXPECT_EQ(find<QGroupBox>("fraSteps")->title(), "Schritte");
    // A page made from its method's description too.
    EXPECT_EQ(find<QLabel>("lblPrefix")->text(), QString::fromUtf8("Pr\u00e4fix"));
    EXPECT_EQ(logWindowCaption(), "Umbenennungsprotokoll");
}

// The log is a record that is read, compared and kept: a German session writes the same bytes
// as an English one.
TEST(GermanSessionLog, RenameLogIsTheEnglishOneByteForByte)
{
    const SessionRename english = renameInSession(false);
    const SessionRename german = renameInSession(true);
    EXPECT_TRUE(english.log.contains("Upper Case")) << english.log.toStdString();
    EXPECT_TRUE(english.log.contains("Renamed [FOLDER/a.txt] -> [FOLDER/A.txt] = OK"));
    EXPECT_TRUE(english.log.contains("1 file(s) already have their new names."))
        << english.log.toStdString();
    EXPECT_EQ(german.log.toUtf8(), english.log.toUtf8());
    // The screen says the same in the user's language.
    EXPECT_EQ(english.status,
              "2 file(s) renamed successfully. 1 file(s) already have their new names.");
    EXPECT_EQ(german.status, "2 Datei(en) erfolgreich umbenannt. 1 Datei(en) tragen bereits "
                             "ihren neuen Namen.");
}

// The history keeps what a batch did in English; its window names it in the user's language,
// the tag version as the name it is, the command line's field names as the captions.
TEST(GermanSessionHistory, ShowsWhatABatchDidInGerman)
{
    const struct
    {
        const char *kind, *what, *english, *german;
    } cases[] = {
        {"rename", "General", "General", "Allgemein"},
        {"rename", "Steps (General, Date)", "Steps (General, Date)", "Schritte (Allgemein, Datum)"},
        {"tags", "ID3V2: Title, Artist", "ID3V2: Title, Artist", "ID3V2: Titel, Interpret"},
        {"tags", "ID3V1 + ID3V2: artist, year", "ID3V1 + ID3V2: artist, year",
         "ID3V1 + ID3V2: Interpret, Jahr"},
        {"rename", "Unknown", "Unknown", "Unknown"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(History::shownWhat(c.kind, c.what), c.english) << c.what;
    GermanSession german;
    ASSERT_TRUE(german.loaded);
    for (const auto &c : cases)
        EXPECT_EQ(History::shownWhat(c.kind, c.what), QString::fromUtf8(c.german)) << c.what;
}
