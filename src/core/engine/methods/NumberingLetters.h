#pragma once

#include "common/Result.h"

#include <QString>

namespace corvane {

// Alphabetic values count like numbers written in the letters a to z: "z" + 1 = "aa". A last
// letter that runs past "z" restarts at the n-th letter, so "ay" + 5 = "be".

// The value n places later (n from 1 to 26). Fails for a value longer than 255 characters.
Result<QString> NextLetterValue(const QString &value, qint16 n);
// The value n places earlier; empty once counting down runs out ("a" - 1).
QString PreviousLetterValue(const QString &value, qint16 n);

inline constexpr qsizetype kMaxLetterValueLength = 255;
QString letterValueTooLongText();

} // namespace corvane
