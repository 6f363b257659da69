#include "engine/MethodDispatch.h"

#include "engine/MethodContext.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "engine/MethodUnit.h"
#include "engine/ParameterValidation.h"

namespace corvane {

Status runSelectedMethod(MethodContext &context, const Id3MaskNames *id3Names)
{
    return methodUnit(context.parameters.selectedTab).run(context, id3Names);
}

ValidationResult ValidateMethodParameters(MethodParameters &parameters)
{
    return methodUnit(parameters.selectedTab).validate(parameters);
}

} // namespace corvane
