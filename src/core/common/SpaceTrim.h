#pragma once

#include <QStringView>

namespace corvane {

// The text without the spaces at its ends. Unlike QString::trimmed, tabs, line breaks and
// other white space stay: only spaces are padding here (typed around a field, or filling a
// fixed-width tag field).
inline QStringView withoutOuterSpaces(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.sliced(first, last - first);
}

} // namespace corvane
