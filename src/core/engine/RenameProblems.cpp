#include "engine/RenameProblems.h"

#include "common/Translations.h"

namespace corvane {

QString RenameProblem::shownErrorText() const
{
    return shownError.isEmpty() ? shownText(error) : shownError;
}

QString RenameProblem::shownWarningText() const
{
    return shownWarning.isEmpty() ? shownText(warning) : shownWarning;
}

QString RenameProblem::text() const
{
    if (error.isEmpty())
        return shownWarningText();
    if (warning.isEmpty())
        return shownErrorText();
    return shownErrorText() + QLatin1Char('\n') + shownWarningText();
}

void RenameProblems::reset(size_t count)
{
    m_count = count;
    m_index = {};
    m_problems = {};
}

const RenameProblem &RenameProblems::operator[](size_t i) const
{
    static const RenameProblem none;
    if (i >= m_index.size() || m_index[i] == 0)
        return none;
    return m_problems[m_index[i] - 1];
}

RenameProblem &RenameProblems::edit(size_t i)
{
    if (m_index.empty())
        m_index.assign(m_count, 0);
    std::uint32_t &at = m_index[i];
    if (at == 0) {
        m_problems.emplace_back();
        at = std::uint32_t(m_problems.size());
    }
    return m_problems[at - 1];
}

} // namespace corvane
