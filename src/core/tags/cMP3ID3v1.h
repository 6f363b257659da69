#pragma once

#include "common/Status.h"

#include <QString>

namespace corvane {

// The ID3v1 tag in the last 128 bytes of an MP3 file. Assigning the file reads its tag; the
// field lets change only the object until UpdateTag writes every field back. Text fields
// keep their full on-disk width as read (padding included); nothing is trimmed here.
class cMP3ID3v1
{
public:
    // The text of the last failure, of a read or a write; kept until the next failure.
    QString ErrorDescription() const { return m_errorDescription; }
    // How the last assignment of the file went: a file that could not be opened reads as one
    // without a tag, and this says why.
    const Status &readStatus() const { return m_readStatus; }

    QString MP3File() const { return m_mp3File; }
    void setMP3File(const QString &path);

    bool HasID3v1Tag() const { return m_hasTag; }

    QString Title() const { return m_title; }
    void setTitle(const QString &value) { m_title = value; }
    QString Artist() const { return m_artist; }
    void setArtist(const QString &value) { m_artist = value; }
    QString Album() const { return m_album; }
    void setAlbum(const QString &value) { m_album = value; }
    QString Year() const { return m_year; }
    void setYear(const QString &value) { m_year = value; }

    quint8 Track() const { return m_track; }
    void setTrack(quint8 value);

    QString Comment() const { return m_comment; }
    void setComment(const QString &value);

    quint8 Genre() const { return m_genre; }
    void setGenre(quint8 value) { m_genre = value; }

    QString GenreName(quint8 genre) const;

    // Writes all fields into the file: over the existing tag, or appended as a new one. A
    // failure says why nothing was written.
    Status writeTag();
    // writeTag, with a failure's text kept in ErrorDescription.
    bool UpdateTag();

private:
    void ReadTag();

    QString m_errorDescription;
    Status m_readStatus;
    QString m_mp3File;
    bool m_hasTag = false;
    QString m_title;
    QString m_artist;
    QString m_album;
    QString m_year;
    QString m_comment;
    quint8 m_track = 0;
    quint8 m_genre = 255;

    // The older layout has a 30-byte comment and no track: its bytes 125 and 126 are comment
    // text, kept as read unless the comment or the track is set.
    bool m_olderLayout = false;
    char m_olderCommentTail[2] = {0, 0};
    bool m_commentOrTrackSet = false;
};

} // namespace corvane
