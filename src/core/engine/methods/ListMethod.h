#pragma once

#include "common/Result.h"
#include "engine/MethodUnit.h"
#include "engine/methods/ListParameters.h"

#include <QByteArray>

#include <QString>
#include <QStringList>

namespace corvane {

// The names the text holds, one per line ("\n" or "\r\n"); a line end after the last name ends
// that name and adds none.
QStringList listedNames(const QString &text);

// The box's text for a list of names read from a file: one name per line, or names separated by
// NUL bytes (as `find -print0` writes them); bytes that are not UTF-8 stay those bytes.
QString listTextFromBytes(const QByteArray &bytes, bool nulSeparated);
// The box's text for a file of names, one per line; on failure why it cannot be read.
Result<QString> readListFile(const QString &path);

extern const MethodUnit listMethod;

} // namespace corvane
