#include "engine/CFiles.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace corvane {

bool CFiles::Add(CFile record)
{
    try {
        m_records.push_back(std::move(record));
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

void CFiles::Reserve(qint32 count)
{
    try {
        m_records.reserve(size_t(std::max(count, 0)));
    } catch (const std::bad_alloc &) {
    }
}

CFile &CFiles::Item(qint32 index)
{
    return const_cast<CFile &>(static_cast<const CFiles &>(*this).Item(index));
}

const CFile &CFiles::Item(qint32 index) const
{
    if (index < 1 || index > Count())
        throw std::out_of_range("CFiles: index out of range");
    return m_records[static_cast<size_t>(index - 1)];
}

bool CFiles::Remove(qint32 index)
{
    if (index < 1 || index > Count())
        return false;
    m_records.erase(m_records.begin() + (index - 1));
    return true;
}

} // namespace corvane
