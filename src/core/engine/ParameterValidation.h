#pragma once

#include "common/Status.h"

#include <QString>
#include <QStringList>

namespace corvane {

struct MethodParameters;

// What a method's check of its fields (MethodUnit::validate) returns.
struct ValidationResult
{
    // A refusal's text is shown with the information icon.
    Status status;
    // objectName of the field that gets the focus, or empty.
    QString focusField;
    // objectNames of the fields whose text was corrected in the record; the front end
    // writes their new texts back into its controls.
    QStringList corrections;
};

// For a method whose fields need no check.
ValidationResult acceptParameters(MethodParameters &parameters);
// The preview is refused with the text, and the field gets the focus.
ValidationResult refuseParameters(const QString &text, const QString &focusField);

} // namespace corvane
