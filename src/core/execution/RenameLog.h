#pragma once

#include "common/Status.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace corvane {

struct MethodParameters;

// The head of the log: the title, the method and its parameter values as the tab shows them,
// up to the closing rule line (without its line end).
QString BuildLogHeader(const MethodParameters &parameters);

// The method and its parameter values, one line each, without the log's indentation; for a
// batch of steps "Recipe : NAME" when it came from one, then each step's lines under its
// heading ("Step 1 : Replace/Remove").
QStringList logParameterLines(const MethodParameters &parameters);
// The recipe named by a batch's parameter lines ("Recipe : NAME" first), or empty.
QString recipeOfBatch(const QStringList &parameterLines);
// What the history calls the batch: the method's caption, or "Steps (Replace/Remove, General)".
QString batchWhat(const MethodParameters &parameters);

// "05-Dec-2026 03:57 PM", with English names whatever the user's language.
QString logTimeStamp(const QDateTime &when);

// The log of one Apply, built line by line as the renames happen.
class RenameLog
{
public:
    RenameLog(const MethodParameters &parameters, const QDateTime &started);
    // The log of an Undo: the same layout, with "Undo" as the method and no parameters; its
    // lines name the current path first and the restored one second.
    static RenameLog forUndo(const QDateTime &started);

    void renamed(const QString &oldPath, const QString &newPath);
    void failed(const QString &oldPath, const QString &newPath, const QString &description);
    // The end line and the summary; the log is complete after this.
    void complete(const QDateTime &completed, const QString &summary);

    const QString &text() const { return m_text; }
    const QDateTime &started() const { return m_started; }

private:
    RenameLog() = default;

    QString m_text;
    QDateTime m_started;
    bool m_undo = false;
};

// The log window's Save: one quoted text record, as the saved file holds it.
QByteArray savedLogBytes(const QString &text);
// Creates or replaces the file; on failure the message says why.
Status saveLogFile(const QString &path, const QString &text);
// "05Dec2026_RenameLog"
QString proposedLogFileName(const QDate &today);
QString logSavedMessage(const QString &path);
QString logWindowCaption();     // "Rename Log"
QString logSaveFilter();        // the save dialog's only filter
QString logSaveDefaultSuffix(); // "txt"

} // namespace corvane
