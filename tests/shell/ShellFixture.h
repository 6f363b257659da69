#pragma once

#include "FakePrompter.h"
#include "FileGridView.h"
#include "FixedClock.h"
#include "FolderTreeModel.h"
#include "MethodTabs.h"
#include "TempFolder.h"
#include "UpDownControl.h"
#include "frmMain.h"
#include "settings/ProgramSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &texts, std::ostream *os)
{
    *os << '[' << texts.join("|").toStdString() << ']';
}

namespace corvane::test {

// A real main window over a fresh settings file, with its prompts answered by a fake.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.StartupFolder = folder.path();
        window =
            std::make_unique<frmMain>(settings, folder.filePath("Settings.ini"), prompter, clock);
    }

    // Shows the window and makes it the active one, so focus changes take effect.
    void showActive()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename T> T *find(const char *name) const
    {
        T *widget = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit *field(const char *name) const { return find<QLineEdit>(name); }
    void click(const char *name) const { find<QAbstractButton>(name)->click(); }
    // The file system model behind the folder tree, and a folder's row in the tree.
    QFileSystemModel *folderModel() const { return treeModel()->folders(); }
    QModelIndex treeIndex(const QString &path) const { return treeModel()->index(path); }
    FolderTreeModel *treeModel() const
    {
        return qobject_cast<FolderTreeModel *>(find<QTreeView>("ftv")->model());
    }

    // Appends rows with the given names (extension after the last dot), all checked.
    void addRows(const QStringList &names, const QString &location = {})
    {
        for (const QString &name : names) {
            GridRow row;
            row.fileName = name;
            const qsizetype dot = name.lastIndexOf('.');
            row.extension = dot >= 0 ? name.mid(dot + 1) : QString();
            row.location = location.isEmpty() ? folder.path().chopped(1) : location;
            row.check = GridRow::Check::Checked;
            window->grid().appendRow(row);
        }
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 1; r <= window->grid().rows(); ++r)
            texts << window->grid().cellText(r, c);
        return texts;
    }
    QList<int> checkedRows() const
    {
        QList<int> rows;
        for (int r = 1; r <= window->grid().rows(); ++r)
            if (window->grid().isChecked(r))
                rows << r;
        return rows;
    }

    TempFolder folder;
    ProgramSettings settings;
    FakePrompter prompter;
    // The window's day, so that a test running across midnight sees one date.
    FixedClock clock;
    std::unique_ptr<frmMain> window;
};

} // namespace corvane::test
