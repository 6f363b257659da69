#pragma once

#include "common/Status.h"

namespace corvane {

class Id3MaskNames;
struct MethodContext;
struct MethodParameters;
struct ValidationResult;

// Converts the selected tab's fields into the arguments of its rename method and runs it.
// A failure carries the whole message to show ("Unable to generate new file name." with the
// description, or the method's own text), or nothing when the method refused its arguments
// without a word.
// id3Names: the ID3 mask's names when a front end has read them in slices already.
Status runSelectedMethod(MethodContext &context, const Id3MaskNames *id3Names = nullptr);

// Checks the parameters of the selected tab before a preview. May correct fields in place.
ValidationResult ValidateMethodParameters(MethodParameters &parameters);

} // namespace corvane
