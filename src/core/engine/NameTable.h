#pragma once

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace corvane {

// A set of names by their 64-bit hashes, for the check of a large batch: open addressing over
// two flat arrays, so a lookup costs about one cache line however many names there are. The
// table keeps a number per name (the caller's index); names themselves stay with the caller,
// which compares them only when two hashes are equal.
class NameTable
{
public:
    explicit NameTable(size_t expected)
    {
        size_t size = 16;
        while (size < expected * 2)
            size *= 2;
        m_hashes.assign(size, 0);
        m_values.assign(size, -1);
        m_mask = size - 1;
    }

    // The value stored for a name equal to the one asked about (same hash and same() true), or
    // -1. same(value) compares the caller's name for value with the one asked about.
    template <typename Same> int find(std::uint64_t hash, Same same) const
    {
        hash |= 1; // 0 marks an empty place
        for (size_t at = hash & m_mask;; at = (at + 1) & m_mask) {
            if (m_hashes[at] == 0)
                return -1;
            if (m_hashes[at] == hash && same(m_values[at]))
                return m_values[at];
        }
    }

    // Stores value for a name the table does not hold yet.
    void insert(std::uint64_t hash, int value)
    {
        hash |= 1;
        if ((m_count + 1) * 2 > m_hashes.size())
            grow();
        size_t at = hash & m_mask;
        while (m_hashes[at] != 0)
            at = (at + 1) & m_mask;
        m_hashes[at] = hash;
        m_values[at] = value;
        ++m_count;
    }

private:
    void grow()
    {
        std::vector<std::uint64_t> hashes;
        std::vector<int> values;
        hashes.swap(m_hashes);
        values.swap(m_values);
        m_hashes.assign(hashes.size() * 2, 0);
        m_values.assign(hashes.size() * 2, -1);
        m_mask = m_hashes.size() - 1;
        for (size_t i = 0; i < hashes.size(); ++i) {
            if (hashes[i] == 0)
                continue;
            size_t at = hashes[i] & m_mask;
            while (m_hashes[at] != 0)
                at = (at + 1) & m_mask;
            m_hashes[at] = hashes[i];
            m_values[at] = values[i];
        }
    }

    std::vector<std::uint64_t> m_hashes;
    std::vector<int> m_values;
    size_t m_mask = 0;
    size_t m_count = 0;
};

} // namespace corvane
