#include "execution/RenameLog.h"

#include "common/Messages.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTab.h"

#include <QLocale>
#include <QSaveFile>

namespace corvane {

namespace {

const QLatin1String kLineEnd("\r\n");

QString ruleLine()
{
    return QString(85, QLatin1Char('='));
}

QString yesNo(bool checked)
{
    return checked ? QStringLiteral("Yes") : QStringLiteral("No");
}

// Every line but the AlphaNumeric ones starts with a tab.
void tabLine(QString &lines, QLatin1String label, const QString &value)
{
    lines += QLatin1Char('\t') + label + value + kLineEnd;
}

void alphaNumericLine(QString &lines, QLatin1String label, const QString &value)
{
    lines += QLatin1String("  >> ") + label + value + kLineEnd;
}

QString incrementOrDecrement(bool decrement)
{
    return decrement ? QStringLiteral("Decrement") : QStringLiteral("Increment");
}

QString parameterLines(const MethodParameters &parameters)
{
    QString lines;
    switch (parameters.selectedTab) {
    case MethodTab::AlphaNumeric: {
        const AlphaNumericParameters &p = parameters.alphaNumeric;
        alphaNumericLine(lines, QLatin1String("Increment/Decrement : "),
                         incrementOrDecrement(p.optDecrement));
        alphaNumericLine(lines, QLatin1String("Numeric/Alphabetic : "),
                         p.optAlphabetic ? QStringLiteral("Alphabetic")
                                         : QStringLiteral("Numeric"));
        alphaNumericLine(lines, QLatin1String("Padding Mask : "), p.txtPadding);
        alphaNumericLine(lines, QLatin1String("Start With : "), p.txtStartWith);
        alphaNumericLine(lines,
                         p.optDecrement ? QLatin1String("Decrement By : ")
                                        : QLatin1String("Increment By : "),
                         p.txtIncrement);
        alphaNumericLine(lines, QLatin1String("Insert Before : "), yesNo(p.chkInsertBefore));
        alphaNumericLine(lines, QLatin1String("Insert After : "), yesNo(p.chkInsertAfter));
        break;
    }
    case MethodTab::InsertDelete: {
        const InsertDeleteParameters &p = parameters.insertDelete;
        tabLine(lines, QLatin1String("Inser/Delete : "),
                p.optDelete ? QStringLiteral("Delete") : QStringLiteral("Insert"));
        if (p.optDelete) {
            tabLine(lines, QLatin1String("From Character Position : "), p.txtDelFromChar);
            tabLine(lines, QLatin1String("Number of Characters : "), p.txtDelNoOfChars);
        } else {
            tabLine(lines, QLatin1String("Insert : "), p.txtInsText);
            tabLine(lines, QLatin1String("At Character Position : "), p.txtInsCharPos);
        }
        break;
    }
    case MethodTab::ReplaceRemove: {
        const ReplaceRemoveParameters &p = parameters.replaceRemove;
        tabLine(lines, QLatin1String("Replace/Remove : "),
                p.optRemove ? QStringLiteral("Remove") : QStringLiteral("Replace"));
        tabLine(lines, QLatin1String("This : "), p.txtReplaceThis);
        if (!p.optRemove)
            tabLine(lines, QLatin1String("With : "), p.txtReplaceWith);
        tabLine(lines, QLatin1String("Case Sensitive : "), yesNo(p.chkCaseSensitive));
        if (p.chkAllOccurance) {
            tabLine(lines, QLatin1String("All Occurance : "), yesNo(true));
        } else {
            tabLine(lines, QLatin1String("All Occurance : "), yesNo(false));
            tabLine(lines, QLatin1String("Start On Occurance : "), p.txtStartOnOccurance);
            tabLine(lines, QLatin1String("Occurance Count : "), p.txtOccuranceCount);
        }
        break;
    }
    case MethodTab::PrefixSuffix:
        tabLine(lines, QLatin1String("Prefix : "), parameters.prefixSuffix.txtPrefix);
        tabLine(lines, QLatin1String("Suffix : "), parameters.prefixSuffix.txtSuffix);
        break;
    case MethodTab::Date: {
        const DateParameters &p = parameters.date;
        tabLine(lines, QLatin1String("Increment/Decrement : "),
                incrementOrDecrement(p.optDtDecrement));
        tabLine(lines, QLatin1String("Start From : "),
                QLocale::system().toString(p.dtpStartDate, QStringLiteral("dd-MMM-yyyy")));
        tabLine(lines,
                p.optDtDecrement ? QLatin1String("Decrement By : ")
                                 : QLatin1String("Increment By : "),
                p.txtDtIncrementBy + QLatin1Char(' ') + p.cmbPeriod);
        tabLine(lines, QLatin1String("Date Format : "),
                p.cmbDtPart1 + p.txtSep1 + p.cmbDtPart2 + p.txtSep2 + p.cmbDtPart3);
        tabLine(lines, QLatin1String("Prefix : "), p.txtDtPrefix);
        tabLine(lines, QLatin1String("Suffix : "), p.txtDtSuffix);
        break;
    }
    case MethodTab::General: {
        const GeneralParameters &p = parameters.general;
        tabLine(lines, QLatin1String("Convert File To : "), p.cmbNewFileNameFormat);
        tabLine(lines, QLatin1String("Convert Extension To : "), p.cmbExtensionFormat);
        tabLine(lines, QLatin1String("Reverse File Name : "), yesNo(p.chkReverseFileName));
        tabLine(lines, QLatin1String("Remove Extenion : "), yesNo(p.chkRemoveExtension));
        if (p.chkAddChangeExtension)
            tabLine(lines, QLatin1String("Add/Change Extension : "), p.txtAddChangeExtension);
        break;
    }
    case MethodTab::ID3Tag:
        tabLine(lines, QLatin1String("ID3 Mask : "), parameters.id3Mask.txtMaskPreview);
        break;
    }
    return lines;
}

} // namespace

QString BuildLogHeader(const MethodParameters &parameters)
{
    return QStringLiteral("Corvane 2005  File Renaming Log... ") + kLineEnd + kLineEnd +
           ruleLine() + kLineEnd + QStringLiteral("METHOD : ") +
           tabCaption(parameters.selectedTab) + kLineEnd + kLineEnd +
           QStringLiteral("PARAMETER VALUE : ") + kLineEnd + parameterLines(parameters) +
           ruleLine();
}

QString logTimeStamp(const QDateTime &when)
{
    // "Ap": the locale's own AM/PM designator, with the hour on the 12-hour clock.
    return QLocale::system().toString(when, QStringLiteral("dd-MMM-yyyy hh:mm Ap"));
}

RenameLog::RenameLog(const MethodParameters &parameters, const QDateTime &started)
    : m_text(BuildLogHeader(parameters) + kLineEnd + kLineEnd +
             QStringLiteral("--> Started Renaming Files at ") + logTimeStamp(started) + kLineEnd +
             kLineEnd)
{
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
    return QStringLiteral("Rename Log");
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
