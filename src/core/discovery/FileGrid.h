#pragma once

#include "common/Colors.h"
#include "discovery/FolderPictures.h"
#include "discovery/ListingValues.h"
#include "discovery/ModifiedTimeText.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

// What few rows hold: the colours of cells other than "New File Name", the reason behind a
// result, and texts written over the ones a row makes from its numbers. Kept apart, so that a
// listed row stays small: a million of them are listed at once.
class GridRowExtras
{
public:
    GridRowExtras() noexcept;
    GridRowExtras(const GridRowExtras &other);
    GridRowExtras &operator=(const GridRowExtras &other);
    GridRowExtras(GridRowExtras &&other) noexcept;
    GridRowExtras &operator=(GridRowExtras &&other) noexcept;
    ~GridRowExtras();

    std::optional<ColorValue> color(int column) const;
    void setColor(int column, ColorValue color);
    const QString &resultReason() const;
    void setResultReason(const QString &reason);
    // A text set on a cell that is otherwise made from the row's numbers; null when none was.
    const QString *text(int column) const;
    void setText(int column, const QString &text);

private:
    struct Data;
    Data &data();
    std::unique_ptr<Data> m_data;
};

// One listed file or folder: the cells of a data row.
struct GridRow
{
    enum class Check : quint8 { None, Checked, Unchecked };

    QString fileName;    // column 0, name with extension
    QString newFileName; // column 2
    QString location;    // column 6, the item's folder (no trailing "/" except for the root)
    QString extension;   // column 7 (hidden)

    // The small fields side by side: a listing holds a row per file.
    Check check = Check::None; // column 1
    // Capture times cost a read of the file, so they are read only once the column is wanted.
    enum class Taken : quint8 { Unread, None, Known };
    Taken takenState = Taken::Unread;
    // Whether modifiedKey holds the item's time: column 5 then shows it.
    bool modifiedKnown = false;
    // The user typed the "New File Name" after a preview: it wins over the method's name.
    bool newNameTyped = false;
    // The picture of the "File Name" cell: a folder's, or none for a file.
    RowPicture picture = RowPicture::None;
    bool newNameColorSet = false; // read through newNameColor()
    // Column 4 as the number of its text (see TypeTexts.h): rows of one type share the text.
    std::uint16_t typeId = 0;
    // The "Type" cell: a text set on the cell wins over the one typeId names.
    QString type() const;
    void setType(const QString &text);
    // "File Folder", "Recycle Bin", "My Documents" or empty: the key of picture.
    QString pictureKey() const { return pictureKeyText(picture); }
    // The text colour of "New File Name", which every preview sets in every row; none: the
    // grid's text colour. Kept as a value and a flag so that it packs beside the small fields.
    std::optional<ColorValue> newNameColor() const
    {
        return newNameColorSet ? std::optional<ColorValue>(newNameColorValue) : std::nullopt;
    }
    void setNewNameColor(std::optional<ColorValue> color)
    {
        newNameColorSet = color.has_value();
        newNameColorValue = color.value_or(0);
    }
    // The part of a second after modifiedKey: files saved within one second still sort in the
    // order they were saved.
    qint32 modifiedNanoseconds = 0;
    ColorValue newNameColorValue = 0; // read through newNameColor()
    qint64 modifiedKey = 0;           // seconds since the epoch, the order of column 5
    // Column 9, when a photo or video was taken: its text is made when shown, not kept per row.
    // When takenState is Known: the camera's clock reading (a ClockReading, no zone) as
    // milliseconds since 1970-01-01 00:00 of that clock.
    qint64 takenKey = 0;
    // A file's size in bytes; -1 when not read (folders, or a listing without details). Column 3
    // ("1,024 KB") and column 8 (the number of kilobytes) are made from it when shown.
    qint64 sizeBytes = -1;
    GridRowExtras extras;
};

// The file grid: header row 0 and data rows 1..n in display order, ten columns.
// Row numbers in this interface are the grid's own (1-based); the Qt model rows are 0-based.
class FileGrid final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileGrid)

public:
    enum Column : int {
        FileName = 0,
        Selected = 1,
        NewFileName = 2,
        Size = 3,
        Type = 4,
        Modified = 5,
        Location = 6,
        Extension = 7,
        SizeKey = 8,
        Taken = 9, // optional, hidden unless the user shows it
        ColumnCount
    };

    // Extra model roles: a cell's colour value, the picture key of column 0, the sort arrow of a
    // header.
    enum Role : int {
        TextColorRole = Qt::UserRole + 1,
        PictureKeyRole,
        SortArrowRole, // header: "imgAsc", "imgDes" or empty
        TypedNameRole, // "New File Name": true when the user typed it
    };

    explicit FileGrid(QObject *parent = nullptr);
    ~FileGrid() override;

    // Number of data rows (n); rows() + 1 is the grid's row count with its header.
    int rows() const { return static_cast<int>(m_rows.size()); }
    bool hasDataRows() const { return !m_rows.empty(); }
    static QString headerText(int column);

    // Whether r is a data row (1 to rows()).
    bool hasRow(int r) const;
    // Data row r, 1 to rows(). Every caller walks the rows it has counted, so another r is a
    // fault of the caller; setters ignore such a row, as a model ignores an invalid index.
    const GridRow &row(int r) const;
    QString cellText(int r, int column) const;
    void setCellText(int r, int column, const QString &text);
    std::optional<ColorValue> cellColor(int r, int column) const;
    void setCellColor(int r, int column, ColorValue color);
    // Sets the text colour of one column in every data row.
    void setColumnColor(int column, ColorValue color);
    // Sets one column's text in every data row.
    void setColumnText(int column, const QString &text);
    // The reason behind a failed result, or the problem of a previewed name, in the row's "New
    // File Name" cell; set it after the cell's text.
    void setResultReason(int r, const QString &reason);
    // A row's capture time, as read from its file (empty: the file holds none), as takenKey.
    void setTaken(int r, const std::optional<qint64> &clockMsecs);
    // A file's size in bytes, after a write changed it: the Size cells follow.
    void setSize(int r, qint64 bytes);
    // Marks a row's "New File Name" as typed by the user (or not); a new text for the cell or
    // the whole column clears the mark.
    void setNewNameTyped(int r, bool typed);

    // The full path of a row's item: its folder joined with its name.
    QString rowPath(int r) const;
    // Whether row r (1-based, in range) lists a folder rather than a file.
    bool isFolderRow(int r) const { return row(r).picture != RowPicture::None; }

    bool isChecked(int r) const { return row(r).check == GridRow::Check::Checked; }
    void setCheck(int r, GridRow::Check check);
    void setAllChecks(GridRow::Check check);
    void toggleCheck(int r);
    void invertChecks();
    // Checks rows start, start+step, ... (rows outside 1..n are ignored).
    void checkEveryNthRow(int start, int step);

    void clear();
    void appendRow(GridRow row);
    void appendRows(std::vector<GridRow> rows);

    // Header-click sort: "Size" by the number of column 8, "Modified" by time, "Date Taken" by
    // capture time and then name (rows without one last), the rest by text in natural order
    // (NaturalOrder). Capture times not yet read sort as none: read them first (CaptureTimes).
    void sortByColumn(int column, Qt::SortOrder order);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // Moves every checked row one place up (or down); nothing moves when the first (or last)
    // row is checked. Returns whether anything moved.
    bool moveCheckedUp();
    bool moveCheckedDown();

    // Counts changes that make earlier rename records stale: a new listing, a sort, a row move,
    // a change of the ticked rows or a rename outside Apply. Cell texts written by preview and
    // Apply do not count.
    quint64 revision() const { return m_revision; }
    void markChanged() { ++m_revision; }

    // QAbstractItemModel
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order) override;

private:
    // nullptr outside the rows.
    GridRow *mutableRow(int r);
    QString takenText(const GridRow &row) const;
    QString madeText(const GridRow &row, int column) const;
    void emitRowChanged(int r, int firstColumn, int lastColumn);

    std::deque<GridRow> m_rows; // never moved as it grows
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    quint64 m_revision = 0;
    // Both remember the last minute they wrote: neighbouring rows mostly share it. Capture
    // times are clock readings: written as they are, with no zone's offset.
    mutable ModifiedTimeText m_takenText{QLocale::system(), QTimeZone::utc()};
    mutable ModifiedTimeText m_modifiedText;
    SizeText m_sizeText;
};

} // namespace corvane
