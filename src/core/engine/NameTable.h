#pragma once

#include <QByteArrayView>
#include <QHashFunctions>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace corvane {

// A set of names by 32-bit hashes, for the check of a large batch: open addressing over one
// flat array of 8-byte places, so a lookup costs about one cache line however many names there
// are. The table keeps a number per name (the caller's index); the names themselves stay with
// the caller, which compares them only when two hashes are equal, so a shared hash costs a
// compare and never a wrong answer.
class NameTable
{
public:
    // Room for expected names with the table at most half full; it grows past that.
    explicit NameTable(size_t expected)
    {
        size_t size = 16;
        while (size < expected * 2)
            size *= 2;
        m_places.assign(size, Place{});
        m_mask = size - 1;
    }

    static std::uint32_t hashOf(QStringView name) { return fold(qHash(name)); }
    static std::uint32_t hashOf(QByteArrayView name) { return fold(qHash(name)); }

    // Calls visit(value) for each value stored under hash until one call returns true.
    template <typename Visit> void visit(std::uint32_t hash, Visit visit) const
    {
        hash |= 1; // 0 marks an empty place
        for (size_t at = hash & m_mask;; at = (at + 1) & m_mask) {
            const Place &place = m_places[at];
            if (place.hash == 0)
                return;
            if (place.hash == hash && visit(place.value))
                return;
        }
    }

    // The value stored for a name equal to the one asked about (same hash and same() true), or
    // -1. same(value) compares the caller's name for value with the one asked about.
    template <typename Same> int find(std::uint32_t hash, Same same) const
    {
        int found = -1;
        visit(hash, [&](int value) {
            if (!same(value))
                return false;
            found = value;
            return true;
        });
        return found;
    }

    // Stores value under hash, beside any value stored under it before.
    void insert(std::uint32_t hash, int value)
    {
        if ((m_count + 1) * 2 > m_places.size())
            grow();
        place(Place{hash | 1, value});
        ++m_count;
    }

    // Stores value for a name: in place of the value of an equal name (same(value) true), or
    // beside the others.
    template <typename Same> void assign(std::uint32_t hash, int value, Same same)
    {
        hash |= 1;
        for (size_t at = hash & m_mask; m_places[at].hash != 0; at = (at + 1) & m_mask) {
            if (m_places[at].hash == hash && same(m_places[at].value)) {
                m_places[at].value = value;
                return;
            }
        }
        insert(hash, value);
    }

private:
    struct Place
    {
        std::uint32_t hash = 0;
        int value = -1;
    };

    static std::uint32_t fold(size_t hash)
    {
        return std::uint32_t(hash ^ (std::uint64_t(hash) >> 32));
    }

    void place(Place entry)
    {
        size_t at = entry.hash & m_mask;
        while (m_places[at].hash != 0)
            at = (at + 1) & m_mask;
        m_places[at] = entry;
    }

    void grow()
    {
        std::vector<Place> places(m_places.size() * 2);
        places.swap(m_places);
        m_mask = m_places.size() - 1;
        for (const Place &entry : places) {
            if (entry.hash != 0)
                place(entry);
        }
    }

    std::vector<Place> m_places;
    size_t m_mask = 0;
    size_t m_count = 0;
};

} // namespace corvane
