#pragma once

#include "common/Clock.h"

namespace corvane::test {

// A clock that stands still, so that what a test compares with never crosses midnight.
class FixedClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 5), QTime(15, 57), Qt::UTC); }
};

} // namespace corvane::test
