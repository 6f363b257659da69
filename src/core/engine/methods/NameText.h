#pragma once

#include <QString>
#include <QStringView>

namespace corvane {

// Positions and lengths in names count characters, not UTF-16 units, so that a character
// outside the Basic Multilingual Plane (a surrogate pair, such as most emoji) is never split
// into two halves that no file system name can hold.

// The UTF-16 offset just after the first `characters` characters of text (its size when the
// text is shorter; 0 for a count of 0 or less).
qsizetype unitOffset(QStringView text, qsizetype characters);
qsizetype characterCount(QStringView text);
QString reversedCharacters(QStringView text);

} // namespace corvane
