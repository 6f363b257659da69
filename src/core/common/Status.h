#pragma once

#include <QString>

#include <utility>

namespace corvane {

// The outcome of an operation that can fail: success, or a failure that carries the
// description to show the user (the system's text, a file name, ...).
class [[nodiscard]] Status
{
public:
    Status() = default;
    static Status success() { return {}; }
    static Status failure(QString description) { return Status(false, std::move(description)); }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const QString &error() const { return m_error; }

private:
    Status(bool ok, QString error) : m_ok(ok), m_error(std::move(error)) {}

    bool m_ok = true;
    QString m_error;
};

} // namespace corvane
