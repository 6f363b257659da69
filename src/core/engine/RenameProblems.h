#pragma once

#include <QString>

#include <cstdint>
#include <deque>
#include <vector>

namespace corvane {

// What stands in the way of one planned rename. An error means the rename would fail at
// Apply; a warning is worth knowing but does not stop it.
struct RenameProblem
{
    // In English, as JSON and the rename log give them.
    QString error;
    QString warning;
    // The same in the user's language where a text has values in it; empty where the English
    // text is a fixed one, which is looked up when shown.
    QString shownError;
    QString shownWarning;
    bool hasError() const { return !error.isEmpty(); }
    bool isEmpty() const { return error.isEmpty() && warning.isEmpty(); }
    // Each in the user's language.
    QString shownErrorText() const;
    QString shownWarningText() const;
    // Both, one per line, in the user's language: what a tooltip shows.
    QString text() const;
};

// The problems of a checked batch, one place per record. Most records of a large batch have
// none, so only those that do take the room of their texts; a record without one reads as an
// empty problem.
class RenameProblems
{
public:
    RenameProblems() = default;
    explicit RenameProblems(size_t count) : m_count(count) {}

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    // Places for count records, none with a problem.
    void reset(size_t count);

    const RenameProblem &operator[](size_t i) const;
    // The record's problem, to be filled in; i below size(). The reference stays valid while
    // other records' problems are added.
    RenameProblem &edit(size_t i);

    class const_iterator
    {
    public:
        using value_type = RenameProblem;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        const_iterator(const RenameProblems *of, size_t at) : m_of(of), m_at(at) {}
        const RenameProblem &operator*() const { return (*m_of)[m_at]; }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator==(const const_iterator &other) const { return m_at == other.m_at; }

    private:
        const RenameProblems *m_of = nullptr;
        size_t m_at = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_count}; }

private:
    size_t m_count = 0;
    // Per record, 1 + the index of its problem in m_problems, or 0; empty while no record has
    // one.
    std::vector<std::uint32_t> m_index;
    std::deque<RenameProblem> m_problems;
};

} // namespace corvane
