#include "engine/ParameterValidation.h"

namespace corvane {

ValidationResult acceptParameters(MethodParameters &)
{
    return {};
}

ValidationResult refuseParameters(const QString &text, const QString &focusField)
{
    ValidationResult result;
    result.ok = false;
    result.message = UserMessage{text, MessageIcon::Information};
    result.focusField = focusField;
    return result;
}

} // namespace corvane
