#include "engine/ParameterValidation.h"

#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "engine/MethodUnit.h"

namespace corvane {

ValidationResult ValidateMethodParameters(MethodParameters &parameters)
{
    return methodUnit(parameters.selectedTab).validate(parameters);
}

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
