#include "discovery/FileGrid.h"

#include "common/NameBytes.h"
#include "discovery/NaturalOrder.h"
#include "files/ItemPath.h"

#include <QDateTime>

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace corvane {

namespace {

Qt::CheckState toQt(GridRow::Check check)
{
    switch (check) {
    case GridRow::Check::Checked:
        return Qt::Checked;
    case GridRow::Check::Unchecked:
        return Qt::Unchecked;
    case GridRow::Check::None:
        break;
    }
    return Qt::PartiallyChecked;
}

QString &cell(GridRow &row, int column)
{
    switch (column) {
    case FileGrid::FileName:
        return row.fileName;
    case FileGrid::NewFileName:
        return row.newFileName;
    case FileGrid::Size:
        return row.size;
    case FileGrid::Type:
        return row.type;
    case FileGrid::Modified:
        return row.modified;
    case FileGrid::Location:
        return row.location;
    case FileGrid::Extension:
        return row.extension;
    case FileGrid::SizeKey:
        return row.sizeKey;
    default:
        break;
    }
    throw std::out_of_range("FileGrid: no text cell in this column");
}

const QString &cell(const GridRow &row, int column)
{
    return cell(const_cast<GridRow &>(row), column);
}

qint64 sizeNumber(const GridRow &row)
{
    // Folders have no size key; they sort before every file, as an empty number.
    bool ok = false;
    const qint64 value = row.sizeKey.toLongLong(&ok);
    return ok ? value : -1;
}

} // namespace

FileGrid::FileGrid(QObject *parent) : QAbstractTableModel(parent) {}

FileGrid::~FileGrid() = default;

QString FileGrid::headerText(int column)
{
    switch (column) {
    case FileName:
        return QStringLiteral("File Name");
    case NewFileName:
        return QStringLiteral("New File Name");
    case Size:
        return QStringLiteral("Size");
    case Type:
        return QStringLiteral("Type");
    case Modified:
        return QStringLiteral("Modified");
    case Location:
        return QStringLiteral("Location");
    case Extension:
        return QStringLiteral("Extension");
    case Taken:
        return QStringLiteral("Date Taken");
    default:
        return {};
    }
}

const GridRow &FileGrid::row(int r) const
{
    if (r < 1 || r > rows())
        throw std::out_of_range("FileGrid: row out of range");
    return m_rows[static_cast<size_t>(r - 1)];
}

GridRow &FileGrid::mutableRow(int r)
{
    return const_cast<GridRow &>(row(r));
}

void FileGrid::emitRowChanged(int r, int firstColumn, int lastColumn)
{
    Q_EMIT dataChanged(index(r - 1, firstColumn), index(r - 1, lastColumn));
}

QString FileGrid::cellText(int r, int column) const
{
    if (column == Selected)
        return {};
    if (column == Taken)
        return takenText(row(r));
    return cell(row(r), column);
}

void FileGrid::setCellText(int r, int column, const QString &text)
{
    GridRow &item = mutableRow(r);
    cell(item, column) = text;
    if (column == NewFileName)
        item.resultReason.clear();
    emitRowChanged(r, column, column);
}

void FileGrid::setResultReason(int r, const QString &reason)
{
    mutableRow(r).resultReason = reason;
    emitRowChanged(r, NewFileName, NewFileName);
}

QString FileGrid::takenText(const GridRow &row) const
{
    if (row.takenState != GridRow::Taken::Known)
        return {};
    return m_takenText.text(
        QDateTime::fromMSecsSinceEpoch(row.takenKey, Qt::UTC).toSecsSinceEpoch());
}

// "Date Taken" has no colour of its own: it is drawn in the grid's text colour.
std::optional<ColorValue> FileGrid::cellColor(int r, int column) const
{
    if (column == Taken)
        return std::nullopt;
    return row(r).textColor.at(static_cast<size_t>(column));
}

void FileGrid::setTaken(int r, const std::optional<qint64> &clockMsecs)
{
    GridRow &item = mutableRow(r);
    item.takenState = clockMsecs ? GridRow::Taken::Known : GridRow::Taken::None;
    item.takenKey = clockMsecs.value_or(0);
    emitRowChanged(r, Taken, Taken);
}

void FileGrid::setCellColor(int r, int column, ColorValue color)
{
    if (column == Taken)
        return;
    mutableRow(r).textColor.at(static_cast<size_t>(column)) = color;
    emitRowChanged(r, column, column);
}

void FileGrid::setColumnColor(int column, ColorValue color)
{
    if (m_rows.empty() || column == Taken)
        return;
    for (GridRow &each : m_rows)
        each.textColor.at(static_cast<size_t>(column)) = color;
    Q_EMIT dataChanged(index(0, column), index(rows() - 1, column));
}

void FileGrid::setColumnText(int column, const QString &text)
{
    if (m_rows.empty())
        return;
    for (GridRow &each : m_rows) {
        cell(each, column) = text;
        if (column == NewFileName)
            each.resultReason.clear();
    }
    Q_EMIT dataChanged(index(0, column), index(rows() - 1, column));
}

QString FileGrid::rowPath(int r) const
{
    const GridRow &item = row(r);
    return itemPath(item.location, item.fileName);
}

void FileGrid::setCheck(int r, GridRow::Check check)
{
    GridRow &item = mutableRow(r);
    if (item.check != check)
        ++m_revision;
    item.check = check;
    emitRowChanged(r, Selected, Selected);
}

void FileGrid::setAllChecks(GridRow::Check check)
{
    if (m_rows.empty())
        return;
    for (GridRow &each : m_rows)
        each.check = check;
    ++m_revision;
    Q_EMIT dataChanged(index(0, Selected), index(rows() - 1, Selected));
}

void FileGrid::toggleCheck(int r)
{
    setCheck(r, isChecked(r) ? GridRow::Check::Unchecked : GridRow::Check::Checked);
}

void FileGrid::invertChecks()
{
    if (m_rows.empty())
        return;
    for (GridRow &each : m_rows)
        each.check = each.check == GridRow::Check::Checked ? GridRow::Check::Unchecked
                                                           : GridRow::Check::Checked;
    ++m_revision;
    Q_EMIT dataChanged(index(0, Selected), index(rows() - 1, Selected));
}

void FileGrid::checkEveryNthRow(int start, int step)
{
    if (m_rows.empty() || step < 1)
        return;
    for (int r = std::max(start, 1); r <= rows(); r += step)
        m_rows[static_cast<size_t>(r - 1)].check = GridRow::Check::Checked;
    ++m_revision;
    Q_EMIT dataChanged(index(0, Selected), index(rows() - 1, Selected));
}

void FileGrid::clear()
{
    beginResetModel();
    m_rows.clear();
    m_rows.shrink_to_fit();
    ++m_revision;
    endResetModel();
}

void FileGrid::appendRow(GridRow newRow)
{
    beginInsertRows({}, rows(), rows());
    m_rows.push_back(std::move(newRow));
    ++m_revision;
    endInsertRows();
}

void FileGrid::appendRows(std::vector<GridRow> newRows)
{
    if (newRows.empty())
        return;
    beginInsertRows({}, rows(), rows() + static_cast<int>(newRows.size()) - 1);
    if (m_rows.empty()) {
        m_rows = std::move(newRows);
    } else {
        // Grow geometrically: a listing appends many small batches.
        const size_t needed = m_rows.size() + newRows.size();
        if (needed > m_rows.capacity())
            m_rows.reserve(std::max(needed, m_rows.capacity() * 2));
        std::move(newRows.begin(), newRows.end(), std::back_inserter(m_rows));
    }
    ++m_revision;
    endInsertRows();
}

void FileGrid::sortByColumn(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();

    // Sort a permutation so persistent indexes (the view's current cell) can follow their rows.
    std::vector<int> order_(m_rows.size());
    for (size_t i = 0; i < order_.size(); ++i)
        order_[i] = static_cast<int>(i);

    const bool ascending = order == Qt::AscendingOrder;
    // Each row's key is worked out once, not at every comparison: a sort of 100,000 rows makes
    // about two million comparisons.
    auto byKey = [&](auto key) {
        std::vector<decltype(key(m_rows.front()))> keys;
        keys.reserve(m_rows.size());
        for (const GridRow &each : m_rows)
            keys.push_back(key(each));
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            const auto &ka = keys[static_cast<size_t>(a)];
            const auto &kb = keys[static_cast<size_t>(b)];
            return ascending ? ka < kb : kb < ka;
        });
    };

    if (column == Size || column == SizeKey) {
        byKey(sizeNumber);
    } else if (column == Modified) {
        byKey([](const GridRow &r) { return std::pair(r.modifiedKey, r.modifiedNanoseconds); });
    } else if (column == Taken) {
        // Rows without a capture time after the rest whichever the direction; photos of one
        // moment (a burst) by name, so they stay in shooting order either way.
        const NaturalOrder natural;
        std::vector<std::tuple<bool, qint64, NaturalKey>> keys;
        keys.reserve(m_rows.size());
        for (const GridRow &each : m_rows) {
            const bool known = each.takenState == GridRow::Taken::Known;
            keys.emplace_back(known, known ? each.takenKey : 0, natural.key(each.fileName));
        }
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            const auto &[knownA, timeA, nameA] = keys[static_cast<size_t>(a)];
            const auto &[knownB, timeB, nameB] = keys[static_cast<size_t>(b)];
            if (knownA != knownB)
                return knownA;
            if (timeA != timeB)
                return ascending ? timeA < timeB : timeB < timeA;
            return nameA < nameB;
        });
    } else if (column == Selected) {
        byKey([](const GridRow &r) { return r.check == GridRow::Check::Checked ? 1 : 0; });
    } else {
        const NaturalOrder natural;
        byKey([&](const GridRow &r) { return natural.key(cell(r, column)); });
    }

    std::vector<GridRow> sorted;
    sorted.reserve(m_rows.size());
    std::vector<int> newPosition(m_rows.size());
    for (size_t i = 0; i < order_.size(); ++i) {
        newPosition[static_cast<size_t>(order_[i])] = static_cast<int>(i);
        sorted.push_back(std::move(m_rows[static_cast<size_t>(order_[i])]));
    }
    m_rows = std::move(sorted);

    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &idx : before)
        after.append(index(newPosition[static_cast<size_t>(idx.row())], idx.column()));
    changePersistentIndexList(before, after);

    m_sortColumn = column;
    m_sortOrder = order;
    ++m_revision;
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

bool FileGrid::moveCheckedUp()
{
    if (m_rows.empty() || m_rows.front().check == GridRow::Check::Checked)
        return false;
    bool moved = false;
    Q_EMIT layoutAboutToBeChanged();
    for (size_t i = 1; i < m_rows.size(); ++i) {
        if (m_rows[i].check == GridRow::Check::Checked) {
            std::swap(m_rows[i], m_rows[i - 1]);
            moved = true;
        }
    }
    if (moved)
        ++m_revision;
    Q_EMIT layoutChanged();
    return moved;
}

bool FileGrid::moveCheckedDown()
{
    if (m_rows.empty() || m_rows.back().check == GridRow::Check::Checked)
        return false;
    bool moved = false;
    Q_EMIT layoutAboutToBeChanged();
    for (size_t i = m_rows.size() - 1; i > 0; --i) {
        if (m_rows[i - 1].check == GridRow::Check::Checked) {
            std::swap(m_rows[i], m_rows[i - 1]);
            moved = true;
        }
    }
    if (moved)
        ++m_revision;
    Q_EMIT layoutChanged();
    return moved;
}

int FileGrid::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

int FileGrid::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FileGrid::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const GridRow &item = m_rows[static_cast<size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == Selected)
            return {};
        if (column == Taken)
            return takenText(item);
        // Bytes of a name that are not UTF-8 are drawn as the replacement mark.
        if (const QString &text = cell(item, column); holdsEscapedBytes(text))
            return displayName(text);
        return cell(item, column);
    case Qt::EditRole:
        if (column == Selected)
            return {};
        if (column == Taken)
            return takenText(item);
        return cell(item, column);
    case Qt::CheckStateRole:
        if (column == Selected)
            return toQt(item.check);
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::Alignment((column == Size ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    case TextColorRole:
        if (column == Taken)
            return {};
        if (const auto color = item.textColor.at(static_cast<size_t>(column)))
            return *color;
        return {};
    case Qt::ToolTipRole:
        if (column == NewFileName && !item.resultReason.isEmpty())
            return item.resultReason;
        return {};
    case PictureKeyRole:
        if (column == FileName && !item.pictureKey.isEmpty())
            return item.pictureKey;
        return {};
    default:
        return {};
    }
}

QVariant FileGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return headerText(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    if (role == SortArrowRole && section == m_sortColumn)
        return m_sortOrder == Qt::AscendingOrder ? QStringLiteral("imgAsc")
                                                 : QStringLiteral("imgDes");
    return {};
}

Qt::ItemFlags FileGrid::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == FileName)
        result |= Qt::ItemIsEditable;
    if (index.column() == Selected)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

bool FileGrid::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only the check box is set through the model; a new file name goes through the
    // in-place rename, which renames on disk first.
    if (!index.isValid() || index.column() != Selected || role != Qt::CheckStateRole)
        return false;
    const auto state = static_cast<Qt::CheckState>(value.toInt());
    setCheck(index.row() + 1,
             state == Qt::Checked ? GridRow::Check::Checked : GridRow::Check::Unchecked);
    return true;
}

void FileGrid::sort(int column, Qt::SortOrder order)
{
    sortByColumn(column, order);
}

} // namespace corvane
