#include "engine/methods/DateMethod.h"

#include "engine/ArgumentConversion.h"
#include "engine/FieldRules.h"
#include "engine/MethodParameters.h"
#include "engine/MissingData.h"
#include "engine/ParameterValidation.h"
#include "engine/methods/ClockShift.h"
#include "engine/methods/DatePattern.h"
#include "engine/methods/ParameterLines.h"
#include "engine/methods/SequenceLoop.h"
#include "tags/CaptureTime.h"

#include <QLocale>

namespace corvane {

namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

bool inRange(const QDate &date)
{
    return date.isValid() && date.year() >= kFirstYear && date.year() <= kLastYear;
}

bool isPeriod(QChar period)
{
    const QChar p = period.toUpper();
    return p == QLatin1Char('D') || p == QLatin1Char('M') || p == QLatin1Char('Y');
}

// Separators are kept even beside a part of "None", so "None", "-", "MMM" gives "-MMM".
QString buildPattern(const QString &part1, const QString &part2, const QString &part3,
                     const QString &separator1, const QString &separator2)
{
    const auto part = [](const QString &text) {
        return text == QLatin1String("None") ? QString() : text;
    };
    return part(part1) + separator1 + part(part2) + separator2 + part(part3);
}

QString outOfRange()
{
    return QStringLiteral("The date is out of range: dates must lie within the years 100 to "
                          "9999.");
}

QString shiftedOutOfRange()
{
    return QStringLiteral("shifted date out of range");
}

ValidationResult validate(MethodParameters &parameters)
{
    const DateParameters &p = parameters.date;
    if (p.cmbDateOf != QLatin1String("Fixed") && !parseClockShift(p.txtDtShift))
        return refuseParameters(clockShiftRefusal(), QStringLiteral("txtDtShift"));
    return acceptParameters(parameters);
}

Status run(MethodContext &context, const Id3MaskNames *)
{
    const DateParameters &p = context.parameters.date;
    if (p.cmbDateOf != QLatin1String("Fixed")) {
        const std::optional<qint64> shift = parseClockShift(p.txtDtShift);
        if (!shift)
            return context.fail(clockShiftRefusal());
        return GenerateItemDateNames(context, p.cmbDateOf == QLatin1String("Taken"), p.cmbDtPart1,
                                     p.cmbDtPart2, p.cmbDtPart3, p.txtSep1, p.txtSep2,
                                     p.cmbTimeOfDay, p.txtTimeSep, p.txtDtPrefix, p.txtDtSuffix,
                                     *shift, p.cmbDtMissing);
    }
    // The step field has no default: an empty field is a conversion failure.
    const auto step = toInteger16Argument(p.txtDtIncrementBy);
    if (!step)
        return context.fail(step.error());
    const QChar period = p.cmbPeriod.isEmpty() ? QChar() : p.cmbPeriod.front();
    return GenerateDateNames(context, p.dtpStartDate, step.value(), period, p.cmbDtPart1,
                             p.cmbDtPart2, p.cmbDtPart3, p.txtSep1, p.txtSep2, p.txtDtPrefix,
                             p.txtDtSuffix, p.optDtDecrement);
}

QString logLines(const MethodParameters &parameters)
{
    const DateParameters &p = parameters.date;
    QString lines;
    appendTabLine(lines, QLatin1String("Increment/Decrement : "),
                  incrementOrDecrement(p.optDtDecrement));
    appendTabLine(lines, QLatin1String("Start From : "),
                  QLocale::system().toString(p.dtpStartDate, QStringLiteral("dd-MMM-yyyy")));
    appendTabLine(lines, stepLabel(p.optDtDecrement),
                  p.txtDtIncrementBy + QLatin1Char(' ') + p.cmbPeriod);
    appendTabLine(lines, QLatin1String("Date Format : "),
                  p.cmbDtPart1 + p.txtSep1 + p.cmbDtPart2 + p.txtSep2 + p.cmbDtPart3);
    appendTabLine(lines, QLatin1String("Prefix : "), p.txtDtPrefix);
    appendTabLine(lines, QLatin1String("Suffix : "), p.txtDtSuffix);
    if (p.cmbDateOf != QLatin1String("Fixed")) {
        appendTabLine(lines, QLatin1String("Date Of : "), p.cmbDateOf);
        appendTabLine(lines, QLatin1String("Time Of Day : "), p.cmbTimeOfDay);
        if (!p.txtDtShift.trimmed().isEmpty())
            appendTabLine(lines, QLatin1String("Shift : "), p.txtDtShift.trimmed());
    }
    if (p.cmbDateOf == QLatin1String("Taken"))
        appendTabLine(lines, QLatin1String("No Capture Time : "), p.cmbDtMissing);
    return lines;
}

QString summary(const MethodParameters &parameters)
{
    const DateParameters &p = parameters.date;
    QStringList parts;
    for (const QString &part : {p.cmbDtPart1, p.cmbDtPart2, p.cmbDtPart3}) {
        if (part != QLatin1String("None"))
            parts << part;
    }
    QString line = QStringLiteral("Date ") + p.txtDtPrefix + parts.join(p.txtSep1) + p.txtDtSuffix +
                   QStringLiteral(", ");
    if (p.cmbDateOf == QLatin1String("Fixed"))
        line += QStringLiteral("from ") + p.dtpStartDate.toString(Qt::ISODate);
    else
        line += p.cmbDateOf.toLower();
    if (p.cmbTimeOfDay != QLatin1String("None") && p.cmbDateOf != QLatin1String("Fixed"))
        line += QStringLiteral(" with ") + p.cmbTimeOfDay;
    return line;
}

// What the grid has read already, else the file's own.
std::optional<ClockReading> rowCaptureTime(const FileGrid &grid, int r)
{
    const GridRow &row = grid.row(r);
    switch (row.takenState) {
    case GridRow::Taken::Known:
        return QDateTime::fromMSecsSinceEpoch(row.takenKey, Qt::UTC);
    case GridRow::Taken::None:
        return std::nullopt;
    case GridRow::Taken::Unread:
        break;
    }
    return captureTime(grid.rowPath(r));
}

using T = DateParameters;
constexpr auto kPart = &MethodParameters::date;

const MethodField kFields[] = {
    {.objectName = "optDtDecrement",
     .kind = FieldKind::Flag,
     .recipeKey = "Decrement",
     .option = "decrement",
     .help = QT_TRANSLATE_NOOP("corvane", "Count down instead of up."),
     .get = flagOf<kPart, &T::optDtDecrement>,
     .set = setFlagOf<kPart, &T::optDtDecrement>},
    {.objectName = "dtpStartDate",
     .kind = FieldKind::Date,
     .recipeKey = "StartDate",
     .option = "date",
     .valueName = "YYYY-MM-DD",
     .help = QT_TRANSLATE_NOOP("corvane", "First date (default today)."),
     .get = [](const MethodParameters &p) { return p.date.dtpStartDate.toString(Qt::ISODate); },
     .set =
         [](MethodParameters &p, const QString &value) {
             p.date.dtpStartDate = QDate::fromString(value, Qt::ISODate);
         },
     .defaultFor = [](const ProgramSettings &,
                      QDate today) { return today.toString(Qt::ISODate); }},
    {.objectName = "txtDtIncrementBy",
     .kind = FieldKind::Number,
     .recipeKey = "Step",
     .option = "step",
     .valueName = "TEXT",
     .help = QT_TRANSLATE_NOOP("corvane", "Step of the sequence or of the date (Increment by)."),
     .rule = fieldRule::count,
     .minimum = 0,
     .maximum = 31,
     .get = textOf<kPart, &T::txtDtIncrementBy>,
     .set = setTextOf<kPart, &T::txtDtIncrementBy>,
     .defaultValue = "1"},
    {.objectName = "cmbPeriod",
     .kind = FieldKind::Choice,
     .recipeKey = "Period",
     .option = "period",
     .valueName = "day|month|year",
     .help = QT_TRANSLATE_NOOP("corvane", "Unit of the date step."),
     .choices = periodChoices,
     .get = textOf<kPart, &T::cmbPeriod>,
     .set = setTextOf<kPart, &T::cmbPeriod>,
     .defaultValue = "Day"},
    {.objectName = "cmbDtPart1",
     .kind = FieldKind::Choice,
     .recipeKey = "Part1",
     .option = "part1",
     .valueName = "P",
     .help = QT_TRANSLATE_NOOP(
         "corvane",
         "First date part (None, D, DD, DDD, DDDD, M, MM, MMM, MMMM, Y, YY, YYY, YYYY)."),
     .choices = datePartChoices,
     .exactChoice = true,
     .get = textOf<kPart, &T::cmbDtPart1>,
     .set = setTextOf<kPart, &T::cmbDtPart1>,
     .defaultValue = "DD"},
    {.objectName = "txtSep1",
     .kind = FieldKind::Text,
     .recipeKey = "Separator1",
     .option = "sep1",
     .valueName = "S",
     .help = QT_TRANSLATE_NOOP("corvane", "Separator after the first date part."),
     .rule = fieldRule::nameText,
     .get = textOf<kPart, &T::txtSep1>,
     .set = setTextOf<kPart, &T::txtSep1>},
    {.objectName = "cmbDtPart2",
     .kind = FieldKind::Choice,
     .recipeKey = "Part2",
     .option = "part2",
     .valueName = "P",
     .help = QT_TRANSLATE_NOOP("corvane", "Second date part."),
     .choices = datePartChoices,
     .exactChoice = true,
     .get = textOf<kPart, &T::cmbDtPart2>,
     .set = setTextOf<kPart, &T::cmbDtPart2>,
     .defaultValue = "MMM"},
    {.objectName = "txtSep2",
     .kind = FieldKind::Text,
     .recipeKey = "Separator2",
     .option = "sep2",
     .valueName = "S",
     .help = QT_TRANSLATE_NOOP("corvane", "Separator after the second date part."),
     .rule = fieldRule::nameText,
     .get = textOf<kPart, &T::txtSep2>,
     .set = setTextOf<kPart, &T::txtSep2>},
    {.objectName = "cmbDtPart3",
     .kind = FieldKind::Choice,
     .recipeKey = "Part3",
     .option = "part3",
     .valueName = "P",
     .help = QT_TRANSLATE_NOOP("corvane", "Third date part."),
     .choices = datePartChoices,
     .exactChoice = true,
     .get = textOf<kPart, &T::cmbDtPart3>,
     .set = setTextOf<kPart, &T::cmbDtPart3>,
     .defaultValue = "YYYY"},
    {.objectName = "txtDtPrefix",
     .kind = FieldKind::Text,
     .recipeKey = "Prefix",
     .option = "prefix",
     .valueName = "TEXT",
     .help = QT_TRANSLATE_NOOP("corvane", "Text before the name or the date."),
     .rule = fieldRule::nameText,
     .get = textOf<kPart, &T::txtDtPrefix>,
     .set = setTextOf<kPart, &T::txtDtPrefix>},
    {.objectName = "txtDtSuffix",
     .kind = FieldKind::Text,
     .recipeKey = "Suffix",
     .option = "suffix",
     .valueName = "TEXT",
     .help = QT_TRANSLATE_NOOP("corvane", "Text after the name or the date."),
     .rule = fieldRule::nameText,
     .get = textOf<kPart, &T::txtDtSuffix>,
     .set = setTextOf<kPart, &T::txtDtSuffix>},
    {.objectName = "cmbDateOf",
     .kind = FieldKind::Choice,
     .recipeKey = "DateOf",
     .option = "source",
     .valueName = "fixed|modified|taken",
     .help = QT_TRANSLATE_NOOP(
         "corvane", "Whose date: the sequence from --date (fixed, the default), each item's "
                    "modification time, or each file's capture time (taken)."),
     .choices = dateOfChoices,
     .get = textOf<kPart, &T::cmbDateOf>,
     .set = setTextOf<kPart, &T::cmbDateOf>,
     .defaultValue = "Fixed"},
    {.objectName = "cmbTimeOfDay",
     .kind = FieldKind::Choice,
     .recipeKey = "TimeOfDay",
     .option = "time",
     .valueName = "none|hh|hhnn|hhnnss",
     .help = QT_TRANSLATE_NOOP("corvane", "A time of day after the date, for modified and taken."),
     .choices = timeOfDayChoices,
     .get = textOf<kPart, &T::cmbTimeOfDay>,
     .set = setTextOf<kPart, &T::cmbTimeOfDay>,
     .defaultValue = "None"},
    {.objectName = "txtTimeSep",
     .kind = FieldKind::Text,
     .recipeKey = "TimeSeparator",
     .option = "time-sep",
     .valueName = "S",
     .help = QT_TRANSLATE_NOOP("corvane", "Separator before the time of day."),
     .rule = fieldRule::nameText,
     .get = textOf<kPart, &T::txtTimeSep>,
     .set = setTextOf<kPart, &T::txtTimeSep>},
    {.objectName = "txtDtShift",
     .kind = FieldKind::Text,
     .recipeKey = "Shift",
     .option = "shift",
     .valueName = "TEXT",
     .help = QT_TRANSLATE_NOOP(
         "corvane",
         "Added to each item's time first, for modified and taken: +1:00, -0:30:15, +2d, "
         "-1d 3:00."),
     .rule = fieldRule::clockShift,
     .get = textOf<kPart, &T::txtDtShift>,
     .set = setTextOf<kPart, &T::txtDtShift>},
    {.objectName = "cmbDtMissing",
     .kind = FieldKind::Choice,
     .recipeKey = "Missing",
     .option = "missing",
     .valueName = "use-modified|keep|stop",
     .help = kMissingOptionHelp,
     .choices = dateMissingChoices,
     .choiceWord = missingChoiceWord,
     .get = textOf<kPart, &T::cmbDtMissing>,
     .set = setTextOf<kPart, &T::cmbDtMissing>,
     .defaultValue = "Leave unchanged"},
    resetOnEachFolderField,
};

const char *const kOptions[] = {
    "date",   "step", "period",   "part1",  "part2",     "part3",
    "sep1",   "sep2", "prefix",   "suffix", "decrement", "reset-each-folder",
    "source", "time", "time-sep", "shift",  "missing"};
const MethodVariant kVariants[] = {{"date", kOptions}};

} // namespace

const MethodUnit dateMethod{.tab = MethodTab::Date,
                            .key = "Date",
                            .caption = QT_TRANSLATE_NOOP("corvane", "Date"),
                            .resetOnEachFolderCaption =
                                QT_TRANSLATE_NOOP("corvane", "Reset Date on each folder"),
                            .validate = validate,
                            .run = run,
                            .logLines = logLines,
                            .summary = summary,
                            .fields = kFields,
                            .variants = kVariants};

QStringList datePartChoices()
{
    QStringList parts{QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "None"))};
    for (const char *part :
         {"D", "DD", "DDD", "DDDD", "M", "MM", "MMM", "MMMM", "Y", "YY", "YYY", "YYYY"})
        parts << QLatin1String(part);
    return parts;
}

QStringList periodChoices()
{
    return {QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Day")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Month")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Year"))};
}

QStringList dateOfChoices()
{
    return {QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Fixed")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Modified")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Taken"))};
}

QStringList timeOfDayChoices()
{
    return {QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "None")), QStringLiteral("hh"),
            QStringLiteral("hhnn"), QStringLiteral("hhnnss")};
}

int dateStepMaximum(const QString &period)
{
    if (period == QLatin1String("Year"))
        return kLastYear;
    if (period == QLatin1String("Month"))
        return 12;
    return 31;
}

Status GenerateDateNames(MethodContext &context, const QDate &startDate, qint16 step, QChar period,
                         const QString &datePart1, const QString &datePart2,
                         const QString &datePart3, const QString &separator1,
                         const QString &separator2, const QString &prefix, const QString &suffix,
                         bool decrement)
{
    const DatePattern pattern(buildPattern(datePart1, datePart2, datePart3, separator1, separator2),
                              QLocale::system());
    const int n = decrement ? -int(step) : int(step);
    return walkSequence(
        context, startDate,
        [&](const QDate &current) {
            if (!isPeriod(period))
                return Result<QDate>::failure(
                    QStringLiteral("Invalid argument: the period must be \"D\", \"M\" or \"Y\"."));
            const std::optional<QDate> next = AddPeriod(current, period, n);
            return next ? Result<QDate>::success(*next) : Result<QDate>::failure(outOfRange());
        },
        [&](const GridRow &row, const QDate &current) {
            if (!inRange(current))
                return Result<QString>::failure(outOfRange());
            return Result<QString>::success(
                withExtension(prefix + pattern.render(current) + suffix, row.extension));
        });
}

Status GenerateItemDateNames(MethodContext &context, bool fromCapture, const QString &datePart1,
                             const QString &datePart2, const QString &datePart3,
                             const QString &separator1, const QString &separator2,
                             const QString &timeOfDay, const QString &timeSeparator,
                             const QString &prefix, const QString &suffix, qint64 shiftSeconds,
                             const QString &missing)
{
    const DatePattern pattern(buildPattern(datePart1, datePart2, datePart3, separator1, separator2),
                              QLocale::system());
    // "hh", "hhnn", "hhnnss": hours on the 24-hour clock, then minutes, then seconds.
    const QString timeFormat = timeOfDay == QLatin1String("hh")       ? QStringLiteral("HH")
                               : timeOfDay == QLatin1String("hhnn")   ? QStringLiteral("HHmm")
                               : timeOfDay == QLatin1String("hhnnss") ? QStringLiteral("HHmmss")
                                                                      : QString();
    context.beginRun();
    const FileGrid &grid = context.grid;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (!grid.isChecked(r))
            continue;
        const GridRow &row = context.row(r);
        std::optional<ClockReading> when;
        bool missingTime = false;
        if (fromCapture) {
            when = rowCaptureTime(grid, r);
            missingTime = !when.has_value();
            // A file without one is never named from another time unless asked.
            if (missingTime && stopsPreview(missing))
                return context.fail(missingStopDescription(row.fileName, noCaptureTime()));
            if (missingTime && missing != missingUseModified()) {
                context.addUnchanged(r, noCaptureTime());
                continue;
            }
        }
        if (!when)
            when = localClockReading(QDateTime::fromSecsSinceEpoch(row.modifiedKey));
        when = when->addSecs(shiftSeconds);
        // A shift past the years a name can hold fails that row alone.
        if (shiftSeconds != 0 && !inRange(when->date())) {
            if (!context.addUnchanged(r, shiftedOutOfRange()))
                return context.fail(QStringLiteral("Out of memory"));
            continue;
        }
        if (!inRange(when->date()))
            return context.fail(outOfRange());
        QString name = prefix + pattern.render(when->date());
        if (!timeFormat.isEmpty())
            name += timeSeparator + when->time().toString(timeFormat);
        const QString newName = withExtension(name + suffix, row.extension);
        if (!(missingTime ? context.addMissing(r, noCaptureTime(), newName)
                          : context.addRecord(r, newName)))
            return context.fail(QStringLiteral("Out of memory"));
    }
    return Status::success();
}

std::optional<QDate> AddPeriod(const QDate &date, QChar period, int n)
{
    if (!inRange(date))
        return std::nullopt;
    QDate result;
    // Qt keeps the day of the month and falls back to the month's last day where it is missing.
    switch (period.toUpper().unicode()) {
    case u'D':
        result = date.addDays(n);
        break;
    case u'M':
        result = date.addMonths(n);
        break;
    case u'Y':
        result = date.addYears(n);
        break;
    default:
        return std::nullopt;
    }
    if (!inRange(result))
        return std::nullopt;
    return result;
}

} // namespace corvane
