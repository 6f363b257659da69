#include "WindowState.h"

#include "ColumnOrder.h"
#include "FileGridView.h"
#include "discovery/FileGrid.h"
#include "frmMain.h"
#include "settings/StateFolder.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QSplitter>
#include <QWidget>

namespace corvane {

namespace {

const QString kGeometry = QStringLiteral("MainWindow/Geometry");
const QString kSplitter = QStringLiteral("MainWindow/Splitter");
const QString kColumnWidths = QStringLiteral("Grid/ColumnWidths");
const QString kColumnOrder = QStringLiteral("Grid/ColumnOrder");

QList<int> toInts(const QVariant &value)
{
    QList<int> numbers;
    for (const QString &text : value.toStringList()) {
        bool ok = false;
        const int number = text.toInt(&ok);
        if (!ok)
            return {};
        numbers.append(number);
    }
    return numbers;
}

QStringList toTexts(const QList<int> &numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts.append(QString::number(number));
    return texts;
}

} // namespace

QString windowStateFilePath()
{
    return userStateFolder() + QStringLiteral("/window.ini");
}

bool restoreWindowState(frmMain &window, const QString &path)
{
    const QSettings file(path, QSettings::IniFormat);
    const QByteArray geometry = file.value(kGeometry).toByteArray();
    if (geometry.isEmpty())
        return false;
    // Qt moves a window whose screen has gone onto one that exists, and shrinks it to fit.
    if (!window.restoreGeometry(geometry))
        return false;
    window.splitter()->restoreState(file.value(kSplitter).toByteArray());

    FileGridView *grid = window.gridView();
    const QList<int> widths = toInts(file.value(kColumnWidths));
    for (int column = 0; column < widths.size() && column < FileGrid::ColumnCount; ++column) {
        if (widths.at(column) > 0)
            grid->setColumnWidth(column, widths.at(column));
    }
    const QList<int> order = toInts(file.value(kColumnOrder));
    if (!order.isEmpty())
        applyColumnDisplayOrder(grid->horizontalHeader(), order);
    return true;
}

bool saveWindowState(const frmMain &window, const QString &path)
{
    if (!makeUserStateFolder(QFileInfo(path).absolutePath()))
        return false;
    QSettings file(path, QSettings::IniFormat);
    file.setValue(kGeometry, window.saveGeometry());
    file.setValue(kSplitter, window.splitter()->saveState());

    const FileGridView *grid = window.gridView();
    QList<int> widths;
    for (int column = 0; column < FileGrid::ColumnCount; ++column)
        widths.append(grid->isColumnHidden(column) ? 0 : grid->columnWidth(column));
    file.setValue(kColumnWidths, toTexts(widths));
    file.setValue(kColumnOrder, toTexts(columnDisplayOrder(grid->horizontalHeader())));
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace corvane
