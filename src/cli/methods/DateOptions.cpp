#include "methods/DateOptions.h"

#include "engine/FieldRules.h"
#include "engine/MissingData.h"
#include "methods/SharedOptions.h"

#include <QDate>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

QStringList periodWords()
{
    QStringList words;
    for (const QString &period : periodChoices())
        words << period.toLower();
    return words;
}

QStringList sourceWords()
{
    QStringList words;
    for (const QString &source : dateOfChoices())
        words << source.toLower();
    return words;
}

QStringList timeWords()
{
    QStringList words;
    for (const QString &time : timeOfDayChoices())
        words << time.toLower();
    return words;
}

const MethodOption date{"date", "YYYY-MM-DD", "First date (default today)."};
const MethodOption period{"period", "day|month|year", "Unit of the date step.", periodWords};
const MethodOption part1{
    "part1", "P", "First date part (None, D, DD, DDD, DDDD, M, MM, MMM, MMMM, Y, YY, YYY, YYYY).",
    datePartChoices};
const MethodOption part2{"part2", "P", "Second date part.", datePartChoices};
const MethodOption part3{"part3", "P", "Third date part.", datePartChoices};
const MethodOption sep1{"sep1", "S", "Separator after the first date part."};
const MethodOption sep2{"sep2", "S", "Separator after the second date part."};
const MethodOption dateOf{"source", "fixed|modified|taken",
                          "Whose date: the sequence from --date (fixed, the default), each item's "
                          "modification time, or each file's capture time (taken).",
                          sourceWords};
const MethodOption timeOfDay{"time", "none|hh|hhnn|hhnnss",
                             "A time of day after the date, for modified and taken.", timeWords};
const MethodOption timeSeparator{"time-sep", "S", "Separator before the time of day."};
const MethodOption shift{"shift", "TEXT",
                         "Added to each item's time first, for modified and taken: +1:00, "
                         "-0:30:15, +2d, -1d 3:00."};

const MethodOption *const kOptions[] = {
    &date,   &stepOption, &period,        &part1,        &part2,           &part3,
    &sep1,   &sep2,       &prefixOption,  &suffixOption, &decrementOption, &resetEachFolderOption,
    &dateOf, &timeOfDay,  &timeSeparator, &shift,        &missingOption};

Status fill(const MethodOptionValues &values, MethodParameters &p, const ProgramSettings &)
{
    p.selectedTab = MethodTab::Date;
    DateParameters &d = p.date;
    if (values.isSet(date)) {
        d.dtpStartDate = QDate::fromString(values.value(date), Qt::ISODate);
        if (!d.dtpStartDate.isValid())
            return values.invalid(date, u"YYYY-MM-DD"_s);
    }
    values.take(stepOption, d.txtDtIncrementBy);
    if (Status taken = values.takeItem(period, periodChoices(), d.cmbPeriod); !taken)
        return taken;
    for (const auto &[option, field] :
         {std::pair{&part1, &d.cmbDtPart1}, std::pair{&part2, &d.cmbDtPart2},
          std::pair{&part3, &d.cmbDtPart3}}) {
        if (Status taken = values.takeExactItem(*option, datePartChoices(), *field); !taken)
            return taken;
    }
    for (const auto &[option, field] :
         {std::pair{&sep1, &d.txtSep1}, std::pair{&sep2, &d.txtSep2},
          std::pair{&prefixOption, &d.txtDtPrefix}, std::pair{&suffixOption, &d.txtDtSuffix},
          std::pair{&timeSeparator, &d.txtTimeSep}}) {
        if (Status taken = values.takeText(*option, fieldRule::nameText, *field); !taken)
            return taken;
    }
    if (Status taken = values.takeText(shift, fieldRule::clockShift, d.txtDtShift); !taken)
        return taken;
    if (Status taken = values.takeItem(dateOf, dateOfChoices(), d.cmbDateOf); !taken)
        return taken;
    if (Status taken = values.takeItem(timeOfDay, timeOfDayChoices(), d.cmbTimeOfDay); !taken)
        return taken;
    if (Status taken = takeMissing(values, dateMissingChoices(), d.cmbDtMissing); !taken)
        return taken;
    d.optDtDecrement = values.isSet(decrementOption);
    p.chkResetOnEachFolder = values.isSet(resetEachFolderOption);
    return Status::success();
}

} // namespace

const MethodOptionBlock dateOptions{"date", kOptions, fill};

} // namespace corvane::cli
