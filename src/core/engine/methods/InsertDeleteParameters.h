#pragma once

#include <QString>

namespace corvane {

// The Insert/Delete tab: InsertMethod or DeleteMethod.
struct InsertDeleteParameters
{
    bool optDelete = false; // optInsert / optDelete
    QString txtInsText;
    QString txtInsCharPos;
    QString txtDelFromChar;
    QString txtDelNoOfChars;
};

} // namespace corvane
