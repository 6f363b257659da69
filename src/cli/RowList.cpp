#include "RowList.h"

#include <QStringList>

#include <optional>

namespace corvane::cli {

namespace {

std::optional<int> rowNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 1)
        return std::nullopt;
    return value;
}

} // namespace

Result<RowList> RowList::parse(const QString &text)
{
    RowList result;
    const QStringList pieces = text.split(QLatin1Char(','));
    for (const QString &piece : pieces) {
        const qsizetype dash = piece.indexOf(QLatin1Char('-'));
        const auto first = rowNumber(dash < 0 ? piece : piece.left(dash));
        const auto last = dash < 0 ? first : rowNumber(piece.mid(dash + 1));
        if (!first || !last || *last < *first)
            return Result<RowList>::failure(
                QStringLiteral("invalid row list \"%1\": expected row numbers such as 1,3-5,9")
                    .arg(text));
        result.m_ranges.emplace_back(*first, *last);
    }
    return Result<RowList>::success(std::move(result));
}

bool RowList::contains(int row) const
{
    for (const auto &[first, last] : m_ranges)
        if (row >= first && row <= last)
            return true;
    return false;
}

int RowList::firstBeyond(int rowCount) const
{
    int first = 0;
    for (const auto &[from, to] : m_ranges) {
        if (to <= rowCount)
            continue;
        const int beyond = from > rowCount ? from : rowCount + 1;
        if (first == 0 || beyond < first)
            first = beyond;
    }
    return first;
}

} // namespace corvane::cli
