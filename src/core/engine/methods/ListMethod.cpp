#include "engine/methods/ListMethod.h"

#include "common/NameBytes.h"
#include "discovery/FileGrid.h"
#include "discovery/ListingValues.h"
#include "engine/MethodContext.h"
#include "engine/MethodParameters.h"
#include "engine/ParameterValidation.h"
#include "engine/methods/ParameterLines.h"

#include <QFile>

namespace corvane {

namespace {

int checkedRows(const FileGrid &grid)
{
    int count = 0;
    for (int r = 1; r <= grid.rows(); ++r)
        count += grid.isChecked(r) ? 1 : 0;
    return count;
}

// Whether the list can name the ticked rows, and why not.
Status listFits(const QStringList &names, int rows)
{
    if (names.size() != rows)
        return Status::failure(
            QStringLiteral("The list holds %1 name(s) for %2 ticked row(s): it needs one "
                           "name per ticked row, in the grid's order.")
                .arg(names.size())
                .arg(rows));
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty())
            return Status::failure(QStringLiteral("Line %1 of the list is empty.").arg(i + 1));
        if (names[i].contains(QLatin1Char('/')))
            return Status::failure(QStringLiteral("Line %1 of the list holds \"/\": a new name "
                                                  "cannot move an item into another folder.")
                                       .arg(i + 1));
    }
    return Status::success();
}

Status run(MethodContext &context, const Id3MaskNames *)
{
    const ListParameters &p = context.parameters.list;
    const QStringList names = listedNames(p.txtNewNames);
    if (const Status fits = listFits(names, checkedRows(context.grid)); !fits)
        return context.fail(fits.error());
    context.beginRun();
    qsizetype next = 0;
    for (int r = 1; r <= context.grid.rows(); ++r) {
        if (!context.grid.isChecked(r))
            continue;
        QString name = names[next++];
        const QString &extension = context.row(r).extension;
        if (p.chkKeepExtension && GetExtension(name).isEmpty())
            name = withExtension(name, extension);
        context.addRecord(r, name);
    }
    return Status::success();
}

QString logLines(const MethodParameters &parameters)
{
    const ListParameters &p = parameters.list;
    QString lines;
    appendTabLine(lines, QLatin1String("Names : "),
                  QString::number(listedNames(p.txtNewNames).size()));
    appendTabLine(lines, QLatin1String("Keep Extension : "), yesNo(p.chkKeepExtension));
    return lines;
}

QString summary(const MethodParameters &parameters)
{
    const ListParameters &p = parameters.list;
    return QStringLiteral("List of %1 name(s)%2")
        .arg(listedNames(p.txtNewNames).size())
        .arg(p.chkKeepExtension ? QStringLiteral(", keeping extensions") : QString());
}

const MethodField kFields[] = {
    {.objectName = "txtNewNames",
     .kind = FieldKind::Text,
     .recipeKey = "Names",
     .get = textOf<&MethodParameters::list, &ListParameters::txtNewNames>,
     .set = setTextOf<&MethodParameters::list, &ListParameters::txtNewNames>},
    {.objectName = "chkKeepExtension",
     .kind = FieldKind::Flag,
     .recipeKey = "KeepExtension",
     .option = "keep-extension",
     .help = QT_TRANSLATE_NOOP("corvane", "A new name without an extension keeps the item's own."),
     .get = flagOf<&MethodParameters::list, &ListParameters::chkKeepExtension>,
     .set = setFlagOf<&MethodParameters::list, &ListParameters::chkKeepExtension>},
};

} // namespace

QStringList listedNames(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QString listTextFromBytes(const QByteArray &bytes, bool nulSeparated)
{
    if (!nulSeparated)
        return nameFromBytes(bytes);
    QStringList names;
    for (const QByteArray &name : bytes.split('\0'))
        names << nameFromBytes(name);
    // A separator after the last name ends it and adds none.
    if (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();
    return names.join(QLatin1Char('\n'));
}

Result<QString> readListFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QString>::failure(
            QStringLiteral("%1 cannot be read: %2").arg(displayName(path), file.errorString()));
    return Result<QString>::success(listTextFromBytes(file.readAll(), false));
}

namespace {

// The names themselves come from a file on the command line (--names-from), which the command
// line reads into the field.
const char *const kOptions[] = {"keep-extension"};
const MethodVariant kVariants[] = {{"list", kOptions}};

} // namespace

const MethodUnit listMethod{.tab = MethodTab::List,
                            .key = "List",
                            .caption = QT_TRANSLATE_NOOP("corvane", "List"),
                            .validate = acceptParameters,
                            .run = run,
                            .logLines = logLines,
                            .summary = summary,
                            .fields = kFields,
                            .variants = kVariants};

} // namespace corvane
