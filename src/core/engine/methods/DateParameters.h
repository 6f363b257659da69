#pragma once

#include <QDate>
#include <QString>

namespace corvane {

// The Date tab. An option pair is one flag: true selects the second option of the pair.
struct DateParameters
{
    bool optDtDecrement = false; // optDtIncrement / optDtDecrement
    QDate dtpStartDate;
    QString txtDtIncrementBy;
    QString cmbPeriod;  // one of periodChoices()
    QString cmbDtPart1; // one of datePartChoices()
    QString cmbDtPart2;
    QString cmbDtPart3;
    QString txtSep1;
    QString txtSep2;
    QString txtDtPrefix;
    QString txtDtSuffix;
    // Whose date each row gets: "Fixed" (the sequence from the start date), "Modified" (the
    // item's modification time) or "Taken" (the file's capture time); one of dateOfChoices().
    QString cmbDateOf;
    // A time of day after the date, for "Modified" and "Taken": one of timeOfDayChoices().
    QString cmbTimeOfDay;
    QString txtTimeSep;
    // What a file without a capture time gets under "Taken": one of dateMissingChoices().
    QString cmbDtMissing;
    // A clock shift added to each item's time before its name is made, for "Modified" and
    // "Taken" (see ClockShift.h); empty for none.
    QString txtDtShift;
};

} // namespace corvane
