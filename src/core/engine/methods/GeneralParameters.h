#pragma once

#include <QString>

namespace corvane {

// The General tab.
struct GeneralParameters
{
    QString cmbNewFileNameFormat; // one of caseFormatChoices()
    QString cmbExtensionFormat;
    bool chkReverseFileName = false;
    bool chkRemoveExtension = false;
    bool chkAddChangeExtension = false;
    QString txtAddChangeExtension;
};

} // namespace corvane
