#include "methods/DateOptions.h"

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

const MethodOption date{"date", "YYYY-MM-DD", "First date (default today)."};
const MethodOption period{"period", "day|month|year", "Unit of the date step.", periodWords};
const MethodOption part1{
    "part1", "P", "First date part (None, D, DD, DDD, DDDD, M, MM, MMM, MMMM, Y, YY, YYY, YYYY).",
    datePartChoices};
const MethodOption part2{"part2", "P", "Second date part.", datePartChoices};
const MethodOption part3{"part3", "P", "Third date part.", datePartChoices};
const MethodOption sep1{"sep1", "S", "Separator after the first date part."};
const MethodOption sep2{"sep2", "S", "Separator after the second date part."};

const MethodOption *const kOptions[] = {
    &date, &stepOption, &period,       &part1,        &part2,           &part3,
    &sep1, &sep2,       &prefixOption, &suffixOption, &decrementOption, &resetEachFolderOption};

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
          std::pair{&prefixOption, &d.txtDtPrefix}, std::pair{&suffixOption, &d.txtDtSuffix}}) {
        if (Status taken = values.takeText(*option, InputRule::FileNameText, *field); !taken)
            return taken;
    }
    d.optDtDecrement = values.isSet(decrementOption);
    p.chkResetOnEachFolder = values.isSet(resetEachFolderOption);
    return Status::success();
}

} // namespace

const MethodOptionBlock dateOptions{"date", kOptions, fill};

} // namespace corvane::cli
