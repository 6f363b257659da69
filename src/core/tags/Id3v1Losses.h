#pragma once

#include "tags/TagFieldValues.h"

#include <QStringList>

namespace corvane {

// What an ID3v1 tag cannot keep of the fields to write: each text field has a fixed number of
// one-byte characters of the 8-bit code page. One note per loss, in field order: "ID3v1 keeps 30
// characters of the title", "ID3v1 cannot hold some characters of the artist".
QStringList id3v1Losses(const TagFieldUpdate &fields);

} // namespace corvane
