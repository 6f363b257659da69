#include "engine/CFiles.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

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

Result<const CFile *> CFiles::record(qint32 index) const
{
    if (index < 1 || index > Count())
        return Result<const CFile *>::failure(
            QStringLiteral("There is no record %1: the list holds %2.").arg(index).arg(Count()));
    return Result<const CFile *>::success(&m_records[static_cast<size_t>(index - 1)]);
}

Result<CFile *> CFiles::record(qint32 index)
{
    const Result<const CFile *> found = std::as_const(*this).record(index);
    if (!found)
        return Result<CFile *>::failure(found.error());
    return Result<CFile *>::success(const_cast<CFile *>(found.value()));
}

const CFile &CFiles::Item(qint32 index) const
{
    const Result<const CFile *> found = record(index);
    if (!found)
        throw std::out_of_range(found.error().toStdString());
    return *found.value();
}

CFile &CFiles::Item(qint32 index)
{
    return const_cast<CFile &>(std::as_const(*this).Item(index));
}

bool CFiles::Remove(qint32 index)
{
    if (index < 1 || index > Count())
        return false;
    m_records.erase(m_records.begin() + (index - 1));
    return true;
}

} // namespace corvane
