#pragma once

#include <QStringList>

namespace corvane {

// The items of the method tabs' drop-down lists, in the order the lists show them. The
// parameter record holds one of these texts; the methods compare against them.
QStringList caseFormatChoices(); // cmbNewFileNameFormat, cmbExtensionFormat
QStringList datePartChoices();   // cmbDtPart1 to cmbDtPart3
QStringList periodChoices();     // cmbPeriod

} // namespace corvane
