#pragma once

#include "engine/MethodUnit.h"

#include <QString>

namespace corvane {

// The Insert/Delete tab: InsertMethod or DeleteMethod.
struct InsertDeleteParameters
{
    bool optDelete = false; // optInsert / optDelete
    QString txtInsText;
    QString txtInsCharPos = QStringLiteral("1");
    QString txtDelFromChar = QStringLiteral("1");
    QString txtDelNoOfChars;
};

// Choosing insert or delete: the chosen side's position field becomes "1" when empty.
void chooseInsertOrDelete(InsertDeleteParameters &p, bool del);

extern const MethodUnit insertDeleteMethod;

} // namespace corvane
