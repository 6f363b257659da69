#include "execution/ExecutionOutcome.h"

namespace corvane {

QString renameSummary(qint32 renamedCount, qint32 failedCount)
{
    QString summary;
    if (renamedCount > 0)
        summary = QString::number(renamedCount) + QStringLiteral(" file(s) renamed successfully.");
    if (failedCount > 0)
        summary += QStringLiteral(" Unable to rename ") + QString::number(failedCount) +
                   QStringLiteral(" file(s)");
    return summary;
}

} // namespace corvane
