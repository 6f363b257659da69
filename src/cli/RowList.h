#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace corvane::cli {

// A list of 1-based row numbers such as "1,3-5,9", kept as ranges so "1-1000000" costs nothing.
class RowList
{
public:
    // Reads the text; on failure error() says why and the list holds no row.
    static RowList parse(const QString &text);

    bool contains(int row) const;
    // The smallest row of the list above rowCount, or 0 when every row is there.
    int firstBeyond(int rowCount) const;
    bool ok() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }

private:
    std::vector<std::pair<int, int>> m_ranges;
    QString m_error;
};

} // namespace corvane::cli
