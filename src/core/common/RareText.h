#pragma once

#include <QString>

#include <memory>

namespace corvane {

// A text that most records leave empty (why a method gave up on a row, what it lacked):
// kept behind a pointer, so an empty one costs 8 bytes where a QString costs 24.
class RareText
{
public:
    RareText() = default;
    RareText(const QString &text) { *this = text; }
    RareText(const RareText &other) { *this = other.text(); }
    RareText(RareText &&) noexcept = default;
    RareText &operator=(const RareText &other)
    {
        if (this != &other)
            *this = other.text();
        return *this;
    }
    RareText &operator=(RareText &&) noexcept = default;
    RareText &operator=(const QString &text)
    {
        if (text.isEmpty())
            m_text.reset();
        else if (m_text)
            *m_text = text;
        else
            m_text = std::make_unique<QString>(text);
        return *this;
    }

    bool isEmpty() const { return !m_text; }
    const QString &text() const
    {
        static const QString none;
        return m_text ? *m_text : none;
    }
    operator const QString &() const { return text(); }

private:
    std::unique_ptr<QString> m_text;
};

} // namespace corvane
