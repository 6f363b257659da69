#include "engine/ParameterValidation.h"

#include "engine/MethodParameters.h"

namespace corvane {

namespace {

ValidationResult refuse(const QString &text, const QString &focusField)
{
    ValidationResult result;
    result.ok = false;
    result.message = UserMessage{text, MessageIcon::Information};
    result.focusField = focusField;
    return result;
}

// The padding mask also bounds the length of the start and step fields.
void cutToMask(AlphaNumericParameters &a, QStringList &corrections)
{
    if (a.txtPadding.isEmpty())
        return;
    const qsizetype length = a.txtPadding.size();
    if (a.txtStartWith.size() > length) {
        a.txtStartWith.truncate(length);
        corrections << QStringLiteral("txtStartWith");
    }
    if (a.txtIncrement.size() > length) {
        a.txtIncrement.truncate(length);
        corrections << QStringLiteral("txtIncrement");
    }
}

} // namespace

ValidationResult ValidateMethodParameters(MethodParameters &parameters)
{
    ValidationResult result;
    switch (parameters.selectedTab) {
    case MethodTab::AlphaNumeric:
        cutToMask(parameters.alphaNumeric, result.corrections);
        break;
    case MethodTab::InsertDelete:
        // The focus goes to the position field, as the window always did.
        if (!parameters.insertDelete.optDelete && parameters.insertDelete.txtInsText.isEmpty())
            return refuse(QStringLiteral("Insert String must be entered."),
                          QStringLiteral("txtInsCharPos"));
        break;
    case MethodTab::ReplaceRemove:
        if (parameters.replaceRemove.txtReplaceThis.isEmpty())
            return refuse(QStringLiteral("Replace this text must be entered."),
                          QStringLiteral("txtReplaceThis"));
        break;
    case MethodTab::General:
        if (parameters.general.chkAddChangeExtension &&
            parameters.general.txtAddChangeExtension.trimmed().isEmpty())
            return refuse(QStringLiteral("Extension must be entered."),
                          QStringLiteral("txtAddChangeExtension"));
        break;
    case MethodTab::PrefixSuffix:
    case MethodTab::Date:
    case MethodTab::ID3Tag:
        break;
    }
    return result;
}

} // namespace corvane
