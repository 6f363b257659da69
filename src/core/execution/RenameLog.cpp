#include "execution/RenameLog.h"

#include "common/Messages.h"
#include "common/Translations.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "engine/MethodUnit.h"

#include <QLocale>
#include <QSaveFile>

namespace corvane {

namespace {

const QLatin1String kLineEnd("\r\n");

QString ruleLine()
{
    return QString(85, QLatin1Char('='));
}

QString recipeLabel()
{
    return QStringLiteral("Recipe : ");
}

// "Step 2 : Replace/Remove", above the step's own parameter lines.
QString stepHeading(int number, MethodTab tab)
{
    return QStringLiteral("Step %1 : %2").arg(number).arg(tabCaption(tab));
}

} // namespace

QString BuildLogHeader(const MethodParameters &parameters)
{
    QString head = QStringLiteral("Corvane 2005  File Renaming Log... ") + kLineEnd + kLineEnd +
                   ruleLine() + kLineEnd;
    if (!runsAsSteps(parameters))
        return head + QStringLiteral("METHOD : ") + tabCaption(parameters.selectedTab) + kLineEnd +
               kLineEnd + QStringLiteral("PARAMETER VALUE : ") + kLineEnd +
               methodUnit(parameters.selectedTab).logLines(parameters) + ruleLine();
    head += QStringLiteral("METHOD : Steps") + kLineEnd;
    if (!parameters.recipeName.isEmpty())
        head += QStringLiteral("RECIPE : ") + parameters.recipeName + kLineEnd;
    head += kLineEnd + QStringLiteral("PARAMETER VALUE : ") + kLineEnd;
    const std::vector<const MethodParameters *> steps = batchSteps(parameters);
    for (size_t i = 0; i < steps.size(); ++i)
        head += stepHeading(int(i) + 1, steps[i]->selectedTab) + kLineEnd +
                methodUnit(steps[i]->selectedTab).logLines(*steps[i]);
    return head + ruleLine();
}

QString batchWhat(const MethodParameters &parameters)
{
    if (!runsAsSteps(parameters))
        return tabCaption(parameters.selectedTab);
    QStringList captions;
    for (const MethodParameters *step : batchSteps(parameters))
        captions << tabCaption(step->selectedTab);
    return QStringLiteral("Steps (") + captions.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString recipeOfBatch(const QStringList &parameterLines)
{
    if (parameterLines.isEmpty() || !parameterLines.first().startsWith(recipeLabel()))
        return QString();
    return parameterLines.first().mid(recipeLabel().size());
}

QString logTimeStamp(const QDateTime &when)
{
    // The log is an English record whatever the user's language, so that logs of any session
    // read and compare alike: English month names and AM/PM, the hour on the 12-hour clock.
    return QLocale::c().toString(when, QStringLiteral("dd-MMM-yyyy hh:mm Ap"));
}

RenameLog::RenameLog(const MethodParameters &parameters, const QDateTime &started)
    : m_text(BuildLogHeader(parameters) + kLineEnd + kLineEnd +
             QStringLiteral("--> Started Renaming Files at ") + logTimeStamp(started) + kLineEnd +
             kLineEnd),
      m_started(started)
{
}

QStringList logParameterLines(const MethodParameters &parameters)
{
    const auto linesOf = [](const MethodParameters &method, QStringList &lines) {
        const QString text = methodUnit(method.selectedTab).logLines(method);
        for (const QString &line : text.split(kLineEnd, Qt::SkipEmptyParts)) {
            QString value = line.trimmed();
            if (value.startsWith(QLatin1String(">> ")))
                value.remove(0, 3);
            lines << value;
        }
    };
    QStringList lines;
    if (!runsAsSteps(parameters)) {
        linesOf(parameters, lines);
        return lines;
    }
    if (!parameters.recipeName.isEmpty())
        lines << recipeLabel() + parameters.recipeName;
    const std::vector<const MethodParameters *> steps = batchSteps(parameters);
    for (size_t i = 0; i < steps.size(); ++i) {
        lines << stepHeading(int(i) + 1, steps[i]->selectedTab);
        linesOf(*steps[i], lines);
    }
    return lines;
}

RenameLog RenameLog::forUndo(const QDateTime &started)
{
    RenameLog log;
    log.m_undo = true;
    log.m_text = QStringLiteral("Corvane 2005  File Renaming Log... ") + kLineEnd + kLineEnd +
                 ruleLine() + kLineEnd + QStringLiteral("METHOD : Undo") + kLineEnd + kLineEnd +
                 ruleLine() + kLineEnd + kLineEnd +
                 QStringLiteral("--> Started Undoing Rename Files at ") + logTimeStamp(started) +
                 kLineEnd + kLineEnd;
    return log;
}

void RenameLog::renamed(const QString &oldPath, const QString &newPath)
{
    m_text += QStringLiteral("Renamed [") + oldPath + QStringLiteral("] -> [") + newPath +
              QStringLiteral("] = OK") + kLineEnd;
}

void RenameLog::failed(const QString &oldPath, const QString &newPath, const QString &description)
{
    m_text += QStringLiteral("Renamed [") + oldPath + QStringLiteral("] -> [") + newPath +
              QStringLiteral("] = ERROR : ") + description + kLineEnd;
}

void RenameLog::complete(const QDateTime &completed, const QString &summary)
{
    m_text += kLineEnd +
              (m_undo ? QStringLiteral("--> Completed Undoing Rename Files at ")
                      : QStringLiteral("--> Completed Renaming Files at ")) +
              logTimeStamp(completed) + kLineEnd + kLineEnd + summary;
}

QByteArray savedLogBytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() + 4);
    bytes.append('"').append(text.toUtf8()).append("\"\r\n");
    return bytes;
}

Status saveLogFile(const QString &path, const QString &text)
{
    QSaveFile file(path);
    // A folder that allows writing the file but not creating one beside it still gets the log.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(savedLogBytes(text)) < 0 || !file.commit())
        return Status::failure(
            failureMessage(QStringLiteral("Unable to save Log File."), file.errorString()));
    return Status::success();
}

QString proposedLogFileName(const QDate &today)
{
    return QLocale::system().toString(today, QStringLiteral("ddMMMyyyy")) +
           QStringLiteral("_RenameLog");
}

QString logSavedMessage(const QString &path)
{
    return QStringLiteral("File ") + path + QStringLiteral(" saved successfully.");
}

QString logWindowCaption()
{
    return shownText(QT_TRANSLATE_NOOP("corvane", "Rename Log"));
}

QString logSaveFilter()
{
    return QStringLiteral("Text Files (*.txt)");
}

QString logSaveDefaultSuffix()
{
    return QStringLiteral("txt");
}

} // namespace corvane
