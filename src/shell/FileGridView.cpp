#include "FileGridView.h"

#include "ColorMapping.h"
#include "ThemeIcons.h"
#include "discovery/CaptureTimes.h"
#include "discovery/ColumnSettings.h"
#include "discovery/FileGrid.h"
#include "settings/ProgramSettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>

#include <utility>

namespace corvane {

SortArrowHeader::SortArrowHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);
}

void SortArrowHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (!model())
        return;
    const QString key =
        model()->headerData(logicalIndex, Qt::Horizontal, FileGrid::SortArrowRole).toString();
    if (key.isEmpty())
        return;
    const int side = qMin(16, rect.height() - 4);
    const QRect target(rect.right() - side - 4, rect.center().y() - side / 2, side, side);
    pictureIcon(key).paint(painter, target);
}

FileGridView::FileGridView(QWidget *parent) : QTableView(parent), m_delegate(new GridDelegate(this))
{
    setObjectName(QStringLiteral("vsFiles"));
    setHorizontalHeader(new SortArrowHeader(this));
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setWordWrap(false);
    setShowGrid(false); // the delegate draws the lines of the chosen style
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // Fixed row heights keep scrolling through a very long listing cheap.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The last visible column ("Location") takes the width the others leave.
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &FileGridView::sortByHeader);
    // A column dragged wider or narrower by the user keeps the width given.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_fitting && QApplication::mouseButtons() != Qt::NoButton)
            m_resizedByHand = true;
    });
    // Capture times are read a slice per turn of the event loop, so the window keeps answering.
    m_captureSlices.setInterval(0);
    connect(&m_captureSlices, &QTimer::timeout, this, &FileGridView::readCaptureTimeSlice);
}

FileGridView::~FileGridView() = default;

void FileGridView::setGrid(FileGrid *grid)
{
    m_grid = grid;
    setModel(grid);
    m_captureTimes = std::make_unique<CaptureTimes>(*grid);
    m_pendingTakenSort.reset();
    connect(grid, &QAbstractItemModel::rowsInserted, this, &FileGridView::startCaptureTimes);
    connect(grid, &QAbstractItemModel::modelReset, this, [this] {
        m_pendingTakenSort.reset();
        startCaptureTimes();
    });
}

void FileGridView::applyColumnFlags(const QStringList &flags)
{
    const QScopedValueRollback fitting(m_fitting, true);
    setColumnHidden(FileGrid::Extension, true);
    setColumnHidden(FileGrid::SizeKey, true);
    const ColumnList list = ColumnList::fromFlags(flags);
    for (const ColumnListRow &row : list.rows())
        setColumnHidden(row.column, !row.visible);
    startCaptureTimes();
}

void FileGridView::startCaptureTimes()
{
    if (m_grid && m_grid->hasDataRows() && !isColumnHidden(FileGrid::Taken) &&
        !m_captureSlices.isActive() && !m_captureTimes->complete())
        m_captureSlices.start();
}

void FileGridView::readCaptureTimeSlice()
{
    if (!m_captureTimes)
        return;
    // Small slices: a photo's header is one read, a slow disk makes each one longer.
    constexpr int kRowsPerSlice = 32;
    if (m_captureTimes->readSlice(kRowsPerSlice))
        return;
    m_captureSlices.stop();
    if (const auto order = std::exchange(m_pendingTakenSort, std::nullopt))
        sortNow(FileGrid::Taken, *order);
    // The times are in: their column, and those beside it, fit again.
    fitColumnsToContent();
}

void FileGridView::fitColumnsToContent()
{
    if (m_resizedByHand || !m_grid || !m_grid->hasDataRows())
        return;
    const QScopedValueRollback fitting(m_fitting, true);
    const auto wanted = [this](int column) {
        // The view measures the rows near the top, so a million rows cost no more than a
        // screenful.
        return qMax(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
    };
    int others = 0;
    for (int column = 0; column < FileGrid::ColumnCount; ++column) {
        if (isColumnHidden(column) || column == FileGrid::FileName ||
            column == FileGrid::NewFileName)
            continue;
        if (column == FileGrid::Selected) {
            others += columnWidth(column);
            continue;
        }
        const int width = wanted(column);
        setColumnWidth(column, width);
        others += width;
    }
    // The two name columns share the rest: each its whole text and half of what is left over
    // where there is room, otherwise shares in proportion to their texts, never below least.
    const int least = twips(1800);
    const int room = viewport()->width() - others;
    const int oldWanted = qMax(least, wanted(FileGrid::FileName));
    const int newWanted = qMax(least, wanted(FileGrid::NewFileName));
    int oldWidth = 0;
    int newWidth = 0;
    if (oldWanted + newWanted <= room) {
        const int spare = room - oldWanted - newWanted;
        oldWidth = oldWanted + spare / 2;
        newWidth = room - oldWidth;
    } else {
        oldWidth = qMax(least, int(qint64(room) * oldWanted / (oldWanted + newWanted)));
        newWidth = qMax(least, room - oldWidth);
    }
    setColumnWidth(FileGrid::FileName, oldWidth);
    setColumnWidth(FileGrid::NewFileName, newWidth);
}

void FileGridView::setupGridColumns(const ProgramSettings &settings)
{
    const QScopedValueRollback fitting(m_fitting, true);
    const int widths[] = {1800, 250, 1800, 1000, 1200, 1200};
    for (int column = 0; column < 6; ++column)
        setColumnWidth(column, twips(widths[column]));
    // The check box column must at least hold its box, and a size or a time its text in
    // this desktop's font.
    setColumnWidth(FileGrid::Selected, qMax(twips(250), 24));
    const QFontMetrics metrics = fontMetrics();
    setColumnWidth(FileGrid::Size,
                   qMax(twips(1000), metrics.horizontalAdvance(QStringLiteral("88,888 KB")) + 12));
    const int timeWidth =
        qMax(twips(1200), metrics.horizontalAdvance(QStringLiteral("28-Dec-2026 12:59 PM")) + 12);
    setColumnWidth(FileGrid::Modified, timeWidth);
    setColumnWidth(FileGrid::Taken, timeWidth);
    applyColumnFlags(settings.VisibilityFlags);
}

void FileGridView::applyGridSettings(const ProgramSettings &settings, bool columns)
{
    QPalette pal = palette();
    const QPalette base = QPalette();
    GridLook look;
    look.backColor = toQColor(settings.BackColor, base);
    look.backColorSel = toQColor(settings.BackColorSel, base);
    look.foreColor = toQColor(settings.ForeColor, base);
    look.foreColorSel = toQColor(settings.ForeColorSel, base);
    look.gridColor = toQColor(settings.GridColor, base);
    look.lines = gridLineLookOf(settings.Style, settings.ShowHide);

    pal.setColor(QPalette::Base, look.backColor);
    pal.setColor(QPalette::Text, look.foreColor);
    pal.setColor(QPalette::Highlight, look.backColorSel);
    pal.setColor(QPalette::HighlightedText, look.foreColorSel);
    // A picture that cannot be loaded leaves the grid without one.
    if (!settings.BackPicture.isEmpty()) {
        const QPixmap picture(settings.BackPicture);
        if (!picture.isNull()) {
            pal.setBrush(QPalette::Base, QBrush(picture));
            look.overPicture = true;
        }
    }
    m_delegate->setLook(look);
    setPalette(pal);

    if (columns) {
        applyColumnFlags(settings.VisibilityFlags);
    }
    viewport()->update();
}

int FileGridView::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

void FileGridView::sortByHeader(int column)
{
    if (!m_grid)
        return;
    const Qt::SortOrder order =
        m_grid->sortColumn() == column && m_grid->sortOrder() == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
    if (column == FileGrid::Taken && !m_captureTimes->complete()) {
        // Sorted once every capture time is known; until then the rows stay as they are.
        m_pendingTakenSort = order;
        m_captureSlices.start();
        return;
    }
    m_pendingTakenSort.reset();
    sortNow(column, order);
}

void FileGridView::sortNow(int column, Qt::SortOrder order)
{
    // The cursor stays at its row number and column, as the rows move under it.
    const QModelIndex before = currentIndex();
    m_grid->sortByColumn(column, order);
    if (before.isValid())
        setCurrentIndex(m_grid->index(before.row(), before.column()));
    Q_EMIT rowsRearranged();
}

void FileGridView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && m_grid &&
        state() != EditingState) {
        if (const int r = currentRow())
            m_grid->toggleCheck(r);
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
        event->modifiers() == Qt::ControlModifier && state() != EditingState) {
        Q_EMIT moveRequested(event->key() == Qt::Key_Up);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Menu) {
        Q_EMIT popupRequested(viewport()->mapToGlobal(QPoint(0, 0)));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void FileGridView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // The menu acts on the current row; the right button does not move it.
        if (indexAt(event->position().toPoint()).isValid())
            Q_EMIT popupRequested(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void FileGridView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // With the cursor on the check box column, Space ticks the current row.
    if (m_grid && m_grid->hasDataRows() && state() != EditingState) {
        const int row = currentIndex().isValid() ? currentIndex().row() : 0;
        if (currentIndex().column() != FileGrid::Selected)
            setCurrentIndex(m_grid->index(row, FileGrid::Selected));
    }
}

void FileGridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (current.row() != previous.row() || !previous.isValid())
        Q_EMIT currentRowChanged(current.isValid() ? current.row() + 1 : 0);
}

} // namespace corvane
