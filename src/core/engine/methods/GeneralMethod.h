#pragma once

#include "engine/MethodContext.h"
#include "engine/MethodUnit.h"
#include "engine/methods/GeneralParameters.h"

#include <QString>
#include <QStringList>

namespace corvane {

// The items of cmbNewFileNameFormat and cmbExtensionFormat, in the order the lists show them:
// "None", "Upper Case", "Lower Case", "Proper Case".
QStringList caseFormatChoices();

// The two extension boxes exclude each other; an unticked Add/Change keeps no extension text.
void setAddChangeExtension(GeneralParameters &p, bool add);
void setRemoveExtension(GeneralParameters &p, bool remove);

extern const MethodUnit generalMethod;

Status GenerateGeneralNames(MethodContext &context);
// mode is one of "None", "Upper Case", "Lower Case", "Proper Case"; any other text leaves text
// unchanged.
QString ConvertCase(const QString &text, const QString &mode);

} // namespace corvane
