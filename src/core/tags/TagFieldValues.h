#pragma once

#include <QString>

#include <optional>

namespace corvane {

// Fields to set in one tag; a field left empty (nullopt) keeps what the file holds. Genre 255
// is no genre: the ID3v1 byte becomes 255 and the ID3v2 genre frame goes. The track is as a
// user types it (see TrackNumber.h).
struct TagFieldUpdate
{
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> album;
    std::optional<QString> year;
    std::optional<quint8> genre;
    std::optional<QString> comment;
    std::optional<QString> track;
};

} // namespace corvane
