#include "engine/StepSummary.h"

#include "engine/MethodParameters.h"
#include "engine/methods/ListMethod.h"

#include <QStringList>

namespace corvane {

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString sequenceSummary(const AlphaNumericParameters &p)
{
    QString line =
        (p.optAlphabetic ? QStringLiteral("Letters from ") : QStringLiteral("Numbers from ")) +
        p.txtStartWith;
    if (!p.txtIncrement.isEmpty() && p.txtIncrement != QLatin1String("1"))
        line += (p.optDecrement ? QStringLiteral(" down by ") : QStringLiteral(" up by ")) +
                p.txtIncrement;
    else if (p.optDecrement)
        line += QStringLiteral(" down");
    if (!p.txtPadding.isEmpty())
        line += QStringLiteral(", padding ") + quoted(p.txtPadding);
    if (p.chkInsertBefore && p.chkInsertAfter)
        line += QStringLiteral(", around the name");
    else if (p.chkInsertBefore)
        line += QStringLiteral(", after the name");
    else if (p.chkInsertAfter)
        line += QStringLiteral(", before the name");
    return line;
}

QString insertDeleteSummary(const InsertDeleteParameters &p)
{
    if (p.optDelete)
        return QStringLiteral("Delete %1 from %2")
            .arg(p.txtDelNoOfChars.isEmpty() ? QStringLiteral("1") : p.txtDelNoOfChars,
                 p.txtDelFromChar);
    return QStringLiteral("Insert %1 at %2").arg(quoted(p.txtInsText), p.txtInsCharPos);
}

QString replaceSummary(const ReplaceRemoveParameters &p)
{
    QString line = p.optRemove ? QString(QStringLiteral("Remove ") + quoted(p.txtReplaceThis))
                               : QString(QStringLiteral("Replace ") + quoted(p.txtReplaceThis) +
                                         QStringLiteral(" with ") + quoted(p.txtReplaceWith));
    QStringList how;
    if (p.chkRegularExpression)
        how << QStringLiteral("regular expression");
    if (p.chkCaseSensitive)
        how << QStringLiteral("case sensitive");
    if (p.chkAllOccurance)
        how << QStringLiteral("all");
    if (!how.isEmpty())
        line += QStringLiteral(" (") + how.join(QStringLiteral(", ")) + QLatin1Char(')');
    return line;
}

QString prefixSuffixSummary(const PrefixSuffixParameters &p)
{
    QStringList parts;
    if (!p.txtPrefix.isEmpty())
        parts << QStringLiteral("Prefix ") + quoted(p.txtPrefix);
    if (!p.txtSuffix.isEmpty())
        parts << (parts.isEmpty() ? QStringLiteral("Suffix ") : QStringLiteral("suffix ")) +
                     quoted(p.txtSuffix);
    return parts.isEmpty() ? QStringLiteral("Prefix and suffix: none")
                           : parts.join(QStringLiteral(", "));
}

QString dateSummary(const DateParameters &p)
{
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

QString caseWord(const QString &choice)
{
    return choice.section(QLatin1Char(' '), 0, 0).toLower();
}

QString generalSummary(const GeneralParameters &p)
{
    QString line = QStringLiteral("Case: name ") + caseWord(p.cmbNewFileNameFormat) +
                   QStringLiteral(", extension ") + caseWord(p.cmbExtensionFormat);
    if (p.chkReverseFileName)
        line += QStringLiteral(", reversed");
    if (p.chkRemoveExtension)
        line += QStringLiteral(", extension removed");
    if (p.chkAddChangeExtension)
        line += QStringLiteral(", extension ") + quoted(p.txtAddChangeExtension);
    return line;
}

} // namespace

QString stepSummary(const MethodParameters &step)
{
    switch (step.selectedTab) {
    case MethodTab::AlphaNumeric:
        return sequenceSummary(step.alphaNumeric);
    case MethodTab::InsertDelete:
        return insertDeleteSummary(step.insertDelete);
    case MethodTab::ReplaceRemove:
        return replaceSummary(step.replaceRemove);
    case MethodTab::PrefixSuffix:
        return prefixSuffixSummary(step.prefixSuffix);
    case MethodTab::Date:
        return dateSummary(step.date);
    case MethodTab::General:
        return generalSummary(step.general);
    case MethodTab::ID3Tag:
        return QStringLiteral("ID3 mask ") + quoted(step.id3Mask.txtMaskPreview);
    case MethodTab::List:
        return QStringLiteral("List of %1 name(s)%2")
            .arg(listedNames(step.list.txtNewNames).size())
            .arg(step.list.chkKeepExtension ? QStringLiteral(", keeping extensions") : QString());
    }
    return QString();
}

} // namespace corvane
