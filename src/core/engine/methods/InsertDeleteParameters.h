#pragma once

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

} // namespace corvane
