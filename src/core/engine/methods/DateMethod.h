#pragma once

#include "engine/MethodContext.h"

#include <QDate>
#include <QString>

#include <optional>

namespace corvane {

bool GenerateDateNames(MethodContext &context, const QDate &startDate, qint16 step, QChar period,
                       const QString &datePart1, const QString &datePart2, const QString &datePart3,
                       const QString &separator1, const QString &separator2, const QString &prefix,
                       const QString &suffix, bool decrement);
// Calendar addition of n days ('D'), months ('M') or years ('Y'); a day of the month that the
// target month lacks becomes its last day. Empty for another period or outside the years 100
// to 9999.
std::optional<QDate> AddPeriod(const QDate &date, QChar period, int n);

} // namespace corvane
