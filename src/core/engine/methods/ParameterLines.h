#pragma once

#include <QLatin1String>
#include <QString>

namespace corvane {

// The pieces of the log header's parameter lines that every method writes.

inline constexpr QLatin1String kLogLineEnd("\r\n");

// "\t<label><value>" and the line end: the form of every method but the sequence.
void appendTabLine(QString &lines, QLatin1String label, const QString &value);
// "  >> <label><value>" and the line end: the sequence method's form.
void appendSequenceLine(QString &lines, QLatin1String label, const QString &value);
QString yesNo(bool checked);
// The text in double quotes, as a step's summary shows a typed value.
QString quotedText(const QString &text);
QString incrementOrDecrement(bool decrement);
// "Decrement By : " or "Increment By : ".
QLatin1String stepLabel(bool decrement);

} // namespace corvane
