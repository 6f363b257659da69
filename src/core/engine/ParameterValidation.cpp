#include "engine/ParameterValidation.h"

namespace corvane {

ValidationResult acceptParameters(MethodParameters &)
{
    return {};
}

ValidationResult refuseParameters(const QString &text, const QString &focusField)
{
    ValidationResult result;
    result.status = Status::failure(text);
    result.focusField = focusField;
    return result;
}

} // namespace corvane
