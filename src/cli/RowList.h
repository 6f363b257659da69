#pragma once

#include "common/Result.h"

#include <QString>

#include <utility>
#include <vector>

namespace corvane::cli {

// A list of 1-based row numbers such as "1,3-5,9", kept as ranges so "1-1000000" costs nothing.
class RowList
{
public:
    // Reads the text, or says why it is no row list.
    static Result<RowList> parse(const QString &text);

    bool contains(int row) const;
    // The smallest row of the list above rowCount, or 0 when every row is there.
    int firstBeyond(int rowCount) const;

private:
    std::vector<std::pair<int, int>> m_ranges;
};

} // namespace corvane::cli
