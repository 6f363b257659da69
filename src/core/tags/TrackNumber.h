#pragma once

#include "common/Result.h"

#include <QString>

namespace corvane {

// A track as a user types it: a number, or a number, "/" and the number of tracks ("3/12"),
// blanks around it ignored; empty means no track.
//
// The ID3v1 tag holds the number alone, 0 (no track) to 255.
Result<quint8> id3v1TrackNumber(const QString &typed);
// The ID3v2 "TRCK" text: what was typed, without the blanks around it.
Result<QString> id3v2TrackText(const QString &typed);

} // namespace corvane
