#pragma once

#include "engine/MethodContext.h"
#include "engine/MethodUnit.h"
#include "engine/methods/DateParameters.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

// The items of the tab's drop-down lists, in the order the lists show them.
QStringList datePartChoices();  // cmbDtPart1 to cmbDtPart3: "None", "D", ..., "YYYY"
QStringList periodChoices();    // cmbPeriod: "Day", "Month", "Year"
QStringList dateOfChoices();    // cmbDateOf: "Fixed", "Modified", "Taken"
QStringList timeOfDayChoices(); // cmbTimeOfDay: "None", "hh", "hhnn", "hhnnss"
// The largest step the step field's spinner offers for a period: 31 days, 12 months, 9999 years.
int dateStepMaximum(const QString &period);

extern const MethodUnit dateMethod;

Status GenerateDateNames(MethodContext &context, const QDate &startDate, qint16 step, QChar period,
                         const QString &datePart1, const QString &datePart2,
                         const QString &datePart3, const QString &separator1,
                         const QString &separator2, const QString &prefix, const QString &suffix,
                         bool decrement);
// Names from each checked row's own time: its modification time, or with fromCapture the
// file's capture time; a file without one is left unchanged, named from its modification time
// or stops the run, as missing says (one of dateMissingChoices()). The date in the pattern, then
// the separator and the time of day unless timeOfDay is "None", between prefix and suffix.
// shiftSeconds moves each time first, as a clock reading (no zone).
Status GenerateItemDateNames(MethodContext &context, bool fromCapture, const QString &datePart1,
                             const QString &datePart2, const QString &datePart3,
                             const QString &separator1, const QString &separator2,
                             const QString &timeOfDay, const QString &timeSeparator,
                             const QString &prefix, const QString &suffix, qint64 shiftSeconds = 0,
                             const QString &missing = QStringLiteral("Leave unchanged"));
// Calendar addition of n days ('D'), months ('M') or years ('Y'); a day of the month that the
// target month lacks becomes its last day. Empty for another period or outside the years 100
// to 9999.
std::optional<QDate> AddPeriod(const QDate &date, QChar period, int n);

} // namespace corvane
