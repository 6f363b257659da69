#pragma once

#include "common/Status.h"

#include <QString>

#include <optional>

namespace corvane {

// Fields to set in one tag; a field left empty (nullopt) keeps what the file holds.
struct TagFieldUpdate
{
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> album;
    std::optional<QString> year;
    std::optional<quint8> genre;
    std::optional<QString> comment;
};

// Writes the given fields into the file's ID3v1 tag (id3v2 false) or ID3v2 tag, leaving every
// other field and frame as the file has it. A failure always says why.
Status writeTagFields(const QString &path, bool id3v2, const TagFieldUpdate &fields);
// The same, as the error text: "" on success.
QString UpdateTagFields(const QString &path, bool id3v2, const TagFieldUpdate &fields);

} // namespace corvane
