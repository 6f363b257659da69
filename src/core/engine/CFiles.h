#pragma once

#include "common/Result.h"
#include "engine/CFile.h"

#include <span>
#include <vector>

namespace corvane {

// The ordered, 1-based collection of rename records.
class CFiles
{
public:
    // Appends at the end; false when the append failed.
    bool Add(CFile record);
    // Room for count records in all; when there is no memory for it, records are still added
    // one by one.
    void Reserve(qint32 count);
    qint32 Count() const { return static_cast<qint32>(m_records.size()); }
    // The record at a 1-based index, or why there is none.
    Result<CFile *> record(qint32 index);
    Result<const CFile *> record(qint32 index) const;
    // record() for a caller that knows the index is in the list: one outside 1..Count is
    // the caller's fault and throws std::out_of_range at it.
    CFile &Item(qint32 index);
    const CFile &Item(qint32 index) const;
    // Removes the record at a 1-based index and closes the gap; false when there is none.
    bool Remove(qint32 index);

    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }
    std::span<CFile> records() { return m_records; }
    std::span<const CFile> records() const { return m_records; }

private:
    std::vector<CFile> m_records;
};

} // namespace corvane
