#pragma once

#include <QString>

namespace corvane {

// The General tab.
struct GeneralParameters
{
    QString cmbNewFileNameFormat = QStringLiteral("None"); // one of caseFormatChoices()
    QString cmbExtensionFormat = QStringLiteral("None");
    bool chkReverseFileName = false;
    bool chkRemoveExtension = false;
    bool chkAddChangeExtension = false;
    QString txtAddChangeExtension;
};

} // namespace corvane
