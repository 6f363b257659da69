#pragma once

#include <QString>

namespace corvane {

// Writes one file's tag of the given version ("ID3V1" or "ID3V2") with the same values the
// tag editor sends to every checked file; the file's other tag contents (its track, other
// frames) are kept. Returns the error text, "" on success; any other version writes nothing.
QString WriteTags(const QString &path, const QString &version, const QString &artist,
                  const QString &year, int genre, const QString &title, const QString &album,
                  const QString &comment);

} // namespace corvane
