#pragma once

#include <QString>

namespace corvane {

// The List tab: the new names themselves, one per line for the ticked rows in grid order,
// typed, pasted or loaded from a file.
struct ListParameters
{
    QString txtNewNames;
    // A line without an extension keeps the item's own.
    bool chkKeepExtension = false;
};

} // namespace corvane
