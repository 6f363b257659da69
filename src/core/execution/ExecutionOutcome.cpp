#include "execution/ExecutionOutcome.h"

namespace corvane {

QString countSummary(qint32 doneCount, qint32 failedCount, QLatin1StringView done,
                     QLatin1StringView doing)
{
    QString summary;
    if (doneCount > 0)
        summary = QString::number(doneCount) + QStringLiteral(" file(s) ") + done +
                  QStringLiteral(" successfully.");
    if (failedCount > 0)
        summary += QStringLiteral(" Unable to ") + doing + QLatin1Char(' ') +
                   QString::number(failedCount) + QStringLiteral(" file(s)");
    return summary;
}

QString renameSummary(qint32 renamedCount, qint32 failedCount)
{
    return countSummary(renamedCount, failedCount, QLatin1StringView("renamed"),
                        QLatin1StringView("rename"));
}

} // namespace corvane
