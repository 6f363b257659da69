#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// One row of the preferences' column list: a grid column, its name and whether it is shown.
struct ColumnListRow
{
    int column = 0;
    QString name;
    bool visible = true;

    bool operator==(const ColumnListRow &) const = default;
};

// The grid columns the preferences let the user show, hide and reorder: "File Name" to
// "Location", then "Date Taken" (grid column 9, hidden unless its flag says otherwise, so a
// settings file written before it existed keeps its look). The extension and size-key columns
// stay hidden and are not listed.
inline constexpr int kListedColumns = 8;
// The grid column of the n-th listed column, and whether a grid column is listed.
int listedColumn(int n);
bool isListedColumn(int column);

// The column list of the preferences, one row per listed grid column in display order. Row
// numbers here are 0-based positions from the top.
class ColumnList
{
public:
    // Rows in the given display order of the grid columns (columns missing from it follow in
    // their own order). A column is shown when its flag is exactly "1"; a column without a
    // flag shows as the grid shows it, that is visible.
    static ColumnList fromFlags(const QStringList &flags, const QList<int> &displayOrder = {});

    // The name the list gives a grid column: its header, or "Selection" for the check boxes.
    static QString columnName(int column);

    const QList<ColumnListRow> &rows() const { return m_rows; }
    int size() const { return static_cast<int>(m_rows.size()); }

    void setVisible(int row, bool visible);
    void toggle(int row);
    void selectAll();
    // Every column shown but the optional "Date Taken", as a new settings file has them.
    void showDefaultColumns();
    void deselectAll();
    void invertSelection();

    // Swaps the row with its neighbour and returns where the row now is; a row that cannot
    // move (the first one up, the last one down, no such row) stays where it is.
    int moveUp(int row);
    int moveDown(int row);

    // The stored flags: one per grid column 0 to 6 in column order, "1" shown, "0" hidden, and
    // while "Date Taken" is shown, flags for columns 7 to 9 (the hidden 7 and 8 as "0").
    // Ordered by column rather than by list row, so a reordered list still hides exactly the
    // columns the user unticked.
    QString visibilityText() const;
    // The grid columns from left to right.
    QList<int> displayOrder() const;

private:
    QList<ColumnListRow> m_rows;
};

} // namespace corvane
