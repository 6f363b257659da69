#include "discovery/FileGrid.h"

#include "discovery/TypeTexts.h"

#include "common/Translations.h"

#include "common/NameBytes.h"
#include "discovery/NaturalOrder.h"
#include "files/ItemPath.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <deque>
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

// The cells a row keeps as text; the others are made from its numbers when shown.
QString *storedCell(GridRow &row, int column)
{
    switch (column) {
    case FileGrid::FileName:
        return &row.fileName;
    case FileGrid::NewFileName:
        return &row.newFileName;
    case FileGrid::Location:
        return &row.location;
    case FileGrid::Extension:
        return &row.extension;
    default:
        return nullptr;
    }
}

const QString *storedCell(const GridRow &row, int column)
{
    return storedCell(const_cast<GridRow &>(row), column);
}

bool isMadeCell(int column)
{
    return column == FileGrid::Size || column == FileGrid::Modified ||
           column == FileGrid::SizeKey || column == FileGrid::Type;
}

bool isTextCell(int column)
{
    return column >= 0 && column < FileGrid::ColumnCount && column != FileGrid::Selected &&
           column != FileGrid::Taken;
}

qint64 sizeNumber(const GridRow &row)
{
    // Folders have no size key; they sort before every file, as an empty number.
    if (const QString *key = row.extras.text(FileGrid::SizeKey)) {
        bool ok = false;
        const qint64 value = key->toLongLong(&ok);
        return ok ? value : -1;
    }
    return row.sizeBytes >= 0 ? SizeText::kilobytes(row.sizeBytes) : -1;
}

} // namespace

struct GridRowExtras::Data
{
    std::array<std::optional<ColorValue>, FileGrid::ColumnCount> colors{};
    QString resultReason;
    std::optional<QString> sizeText, modifiedText, sizeKeyText, typeText;

    std::optional<QString> *text(int column)
    {
        switch (column) {
        case FileGrid::Size:
            return &sizeText;
        case FileGrid::Modified:
            return &modifiedText;
        case FileGrid::SizeKey:
            return &sizeKeyText;
        case FileGrid::Type:
            return &typeText;
        default:
            return nullptr;
        }
    }
};

GridRowExtras::GridRowExtras(const GridRowExtras &other)
    : m_data(other.m_data ? std::make_unique<Data>(*other.m_data) : nullptr)
{
}

GridRowExtras &GridRowExtras::operator=(const GridRowExtras &other)
{
    if (this != &other)
        m_data = other.m_data ? std::make_unique<Data>(*other.m_data) : nullptr;
    return *this;
}

GridRowExtras::GridRowExtras() noexcept = default;
GridRowExtras::GridRowExtras(GridRowExtras &&other) noexcept = default;
GridRowExtras &GridRowExtras::operator=(GridRowExtras &&other) noexcept = default;
GridRowExtras::~GridRowExtras() = default;

GridRowExtras::Data &GridRowExtras::data()
{
    if (!m_data)
        m_data = std::make_unique<Data>();
    return *m_data;
}

std::optional<ColorValue> GridRowExtras::color(int column) const
{
    if (!m_data || column < 0 || column >= FileGrid::ColumnCount)
        return std::nullopt;
    return m_data->colors[static_cast<size_t>(column)];
}

void GridRowExtras::setColor(int column, ColorValue color)
{
    if (column >= 0 && column < FileGrid::ColumnCount)
        data().colors[static_cast<size_t>(column)] = color;
}

const QString &GridRowExtras::resultReason() const
{
    static const QString none;
    return m_data ? m_data->resultReason : none;
}

void GridRowExtras::setResultReason(const QString &reason)
{
    if (m_data || !reason.isEmpty())
        data().resultReason = reason;
}

const QString *GridRowExtras::text(int column) const
{
    if (!m_data)
        return nullptr;
    const std::optional<QString> *text = m_data->text(column);
    return text && *text ? &**text : nullptr;
}

void GridRowExtras::setText(int column, const QString &text)
{
    if (std::optional<QString> *slot = data().text(column))
        *slot = text;
}

QString GridRow::type() const
{
    if (const QString *set = extras.text(FileGrid::Type))
        return *set;
    return TypeTexts::text(typeId);
}

void GridRow::setType(const QString &text)
{
    const std::optional<std::uint16_t> id = TypeTexts::idOf(text);
    typeId = id.value_or(0);
    // Past the last number, or over a text set on the cell, the row keeps the text itself.
    if (!id || extras.text(FileGrid::Type))
        extras.setText(FileGrid::Type, text);
}

FileGrid::FileGrid(QObject *parent) : QAbstractTableModel(parent), m_sizeText(QLocale::system()) {}

FileGrid::~FileGrid() = default;

QString FileGrid::headerText(int column)
{
    switch (column) {
    case FileName:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "File Name"));
    case NewFileName:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "New File Name"));
    case Size:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Size"));
    case Type:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Type"));
    case Modified:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Modified"));
    case Location:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Location"));
    case Extension:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Extension"));
    case Taken:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Date Taken"));
    default:
        return {};
    }
}

bool FileGrid::hasRow(int r) const
{
    return r >= 1 && r <= rows();
}

const GridRow &FileGrid::row(int r) const
{
    Q_ASSERT_X(hasRow(r), "FileGrid::row", "row outside the grid");
    // Never read past the rows: a row outside them reads as an empty one.
    static const GridRow kNoRow;
    return hasRow(r) ? m_rows[static_cast<size_t>(r - 1)] : kNoRow;
}

GridRow *FileGrid::mutableRow(int r)
{
    return hasRow(r) ? &m_rows[static_cast<size_t>(r - 1)] : nullptr;
}

void FileGrid::emitRowChanged(int r, int firstColumn, int lastColumn)
{
    Q_EMIT dataChanged(index(r - 1, firstColumn), index(r - 1, lastColumn));
}

QString FileGrid::cellText(int r, int column) const
{
    const GridRow &item = row(r);
    if (column == Taken)
        return takenText(item);
    if (const QString *stored = storedCell(item, column))
        return *stored;
    return madeText(item, column);
}

// Size, Modified and the size key: a text set on the cell, else made from the row's numbers.
QString FileGrid::madeText(const GridRow &row, int column) const
{
    if (!isMadeCell(column))
        return {};
    if (const QString *set = row.extras.text(column))
        return *set;
    switch (column) {
    case Size:
        return row.sizeBytes >= 0 ? m_sizeText.display(SizeText::kilobytes(row.sizeBytes))
                                  : QString();
    case SizeKey:
        return row.sizeBytes >= 0 ? SizeText::key(SizeText::kilobytes(row.sizeBytes)) : QString();
    case Type:
        return TypeTexts::text(row.typeId);
    default:
        return row.modifiedKnown ? m_modifiedText.text(row.modifiedKey) : QString();
    }
}

void FileGrid::setCellText(int r, int column, const QString &text)
{
    if (!isTextCell(column))
        return;
    GridRow *found = mutableRow(r);
    if (!found)
        return;
    GridRow &item = *found;
    if (QString *stored = storedCell(item, column))
        *stored = text;
    else
        item.extras.setText(column, text);
    if (column == NewFileName) {
        item.extras.setResultReason(QString());
        item.newNameTyped = false;
    }
    emitRowChanged(r, column, column);
}

void FileGrid::setResultReason(int r, const QString &reason)
{
    GridRow *item = mutableRow(r);
    if (!item)
        return;
    item->extras.setResultReason(reason);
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
    const GridRow &item = row(r);
    if (column == Taken)
        return std::nullopt;
    if (column == NewFileName)
        return item.newNameColor();
    return item.extras.color(column);
}

void FileGrid::setTaken(int r, const std::optional<qint64> &clockMsecs)
{
    GridRow *found = mutableRow(r);
    if (!found)
        return;
    GridRow &item = *found;
    item.takenState = clockMsecs ? GridRow::Taken::Known : GridRow::Taken::None;
    item.takenKey = clockMsecs.value_or(0);
    emitRowChanged(r, Taken, Taken);
}

void FileGrid::setSize(int r, qint64 bytes)
{
    GridRow *item = mutableRow(r);
    if (!item)
        return;
    item->sizeBytes = bytes;
    emitRowChanged(r, Size, Size);
    emitRowChanged(r, SizeKey, SizeKey);
}

void FileGrid::setCellColor(int r, int column, ColorValue color)
{
    if (column == Taken || column < 0 || column >= ColumnCount)
        return;
    GridRow *found = mutableRow(r);
    if (!found)
        return;
    GridRow &item = *found;
    if (column == NewFileName)
        item.setNewNameColor(color);
    else
        item.extras.setColor(column, color);
    emitRowChanged(r, column, column);
}

void FileGrid::setNewNameTyped(int r, bool typed)
{
    GridRow *item = mutableRow(r);
    if (!item)
        return;
    item->newNameTyped = typed;
    emitRowChanged(r, NewFileName, NewFileName);
}

void FileGrid::setColumnColor(int column, ColorValue color)
{
    if (m_rows.empty() || column == Taken || column < 0 || column >= ColumnCount)
        return;
    for (GridRow &each : m_rows) {
        if (column == NewFileName)
            each.setNewNameColor(color);
        else
            each.extras.setColor(column, color);
    }
    Q_EMIT dataChanged(index(0, column), index(rows() - 1, column));
}

void FileGrid::setColumnText(int column, const QString &text)
{
    if (m_rows.empty() || !isTextCell(column))
        return;
    for (GridRow &each : m_rows) {
        if (QString *stored = storedCell(each, column))
            *stored = text;
        else
            each.extras.setText(column, text);
        if (column == NewFileName) {
            each.extras.setResultReason(QString());
            each.newNameTyped = false;
        }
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
    GridRow *found = mutableRow(r);
    if (!found)
        return;
    GridRow &item = *found;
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
    // The next rows come in the folder's own order, which no sort arrow describes.
    const bool wasSorted = m_sortColumn >= 0;
    m_sortColumn = -1;
    m_sortOrder = Qt::AscendingOrder;
    ++m_revision;
    endResetModel();
    if (wasSorted)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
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
    // Rows already held never move: a listing of a million rows appends in slices, and
    // moving every row at each growth would hold the window up and need twice the memory.
    std::move(newRows.begin(), newRows.end(), std::back_inserter(m_rows));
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
        byKey([&](const GridRow &r) {
            const QString *stored = storedCell(r, column);
            return natural.key(stored ? *stored : madeText(r, column));
        });
    }

    std::deque<GridRow> sorted;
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
        if (const QString *stored = storedCell(item, column)) {
            // Bytes of a name that are not UTF-8 are drawn as the replacement mark.
            if (holdsEscapedBytes(*stored))
                return displayName(*stored);
            return *stored;
        }
        return madeText(item, column);
    case Qt::EditRole:
        if (column == Selected)
            return {};
        if (column == Taken)
            return takenText(item);
        if (const QString *stored = storedCell(item, column))
            return *stored;
        return madeText(item, column);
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
        if (const auto color =
                column == NewFileName ? item.newNameColor() : item.extras.color(column))
            return *color;
        return {};
    case Qt::ToolTipRole:
        if (column == NewFileName && !item.extras.resultReason().isEmpty())
            return item.extras.resultReason();
        return {};
    case TypedNameRole:
        if (column == NewFileName && item.newNameTyped)
            return true;
        return {};
    case PictureKeyRole:
        if (column == FileName && item.picture != RowPicture::None)
            return item.pictureKey();
        return {};
    default:
        return {};
    }
}

QVariant FileGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    // The caption in the user's language; headerText keeps the English one for the settings.
    if (role == Qt::DisplayRole)
        return shownText(headerText(section));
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
    // A previewed new name may be typed over; the window offers it while the preview stands.
    if (index.column() == FileName ||
        (index.column() == NewFileName &&
         !m_rows[static_cast<size_t>(index.row())].newFileName.isEmpty()))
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
