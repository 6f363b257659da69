#pragma once

#include "engine/MethodContext.h"

#include <QString>

namespace corvane {

Status GenerateReplaceNames(MethodContext &context, const QString &findText,
                            const QString &replacement, qint16 firstOccurrence,
                            qint16 occurrenceCount, bool caseSensitive);
// Position (1-based) of the n-th non-overlapping occurrence of findText in text, or 0.
qint16 FindOccurrence(const QString &text, const QString &findText, qint16 n, bool caseSensitive);

} // namespace corvane
