#pragma once

#include "GridDelegate.h"

#include <QHeaderView>
#include <QTableView>
#include <QTimer>

#include <memory>
#include <optional>

namespace corvane {

class CaptureTimes;
class FileGrid;
struct ProgramSettings;

// The grid's header: the column captions and, on the sorted column, the sort arrow.
class SortArrowHeader final : public QHeaderView
{
    Q_OBJECT

public:
    explicit SortArrowHeader(QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};

// The file grid `vsFiles` over a FileGrid: one row per item, a check box in column 1,
// header-click sort, Space to tick the current row, the pop-up menu over data rows.
class FileGridView final : public QTableView
{
    Q_OBJECT

public:
    explicit FileGridView(QWidget *parent = nullptr);
    ~FileGridView() override;

    void setGrid(FileGrid *grid);
    FileGrid *grid() const { return m_grid; }
    GridDelegate *gridDelegate() const { return m_delegate; }

    // Column widths, alignment and visibility, once when the window loads.
    void setupGridColumns(const ProgramSettings &settings);
    // Colours, line style and background picture; with columns, also the visibility flags.
    void applyGridSettings(const ProgramSettings &settings, bool columns);

    // The current row (1-based), or 0 when no data row is current.
    int currentRow() const;
    // Sorts by a header as a click on it does: ascending first, then reversing.
    void sortByHeader(int column);
    // Whether capture times are still being read for the "Date Taken" column.
    bool readingCaptureTimes() const { return m_captureSlices.isActive(); }
    // Reads one slice of capture times now (the timer's job; tests drive it by hand).
    void readCaptureTimeSlice();
    // Fits the columns to what they show: Size, Type, Modified, Location and Date Taken to
    // their texts, File Name and New File Name sharing the rest of the width. Columns the
    // user has resized by hand keep their widths.
    void fitColumnsToContent();

Q_SIGNALS:
    void currentRowChanged(int row);
    void popupRequested(const QPoint &globalPos);
    // Ctrl+Up or Ctrl+Down: the keyboard's way to the row mover, which takes no focus.
    void moveRequested(bool up);
    // Rows were sorted or moved: earlier rename records no longer match them.
    void rowsRearranged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void applyColumnFlags(const QStringList &flags);
    // Starts reading capture times when the "Date Taken" column is shown and rows lack them.
    void startCaptureTimes();
    void sortNow(int column, Qt::SortOrder order);

    FileGrid *m_grid = nullptr;
    GridDelegate *m_delegate;
    std::unique_ptr<CaptureTimes> m_captureTimes;
    QTimer m_captureSlices;
    // A "Date Taken" sort asked for while its times are still being read.
    std::optional<Qt::SortOrder> m_pendingTakenSort;
    // Set while the view sets widths itself, so that only the user's own resizing counts.
    bool m_fitting = false;
    bool m_resizedByHand = false;
};

// Twips, the unit of the stored layout, to device-independent pixels.
constexpr int twips(int value)
{
    return value / 15;
}

} // namespace corvane
