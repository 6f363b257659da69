#pragma once

#include <QDateTime>

namespace corvane {

// The current local time, behind an interface so that tests can fix it.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// The one clock of a program that has no other.
inline const Clock &systemClock()
{
    static const SystemClock clock;
    return clock;
}

} // namespace corvane
