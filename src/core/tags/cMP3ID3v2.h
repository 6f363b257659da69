#pragma once

#include "common/Result.h"
#include "common/Status.h"
#include "tags/TagFile.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace corvane {

// The ID3v2 tag at the start of an MP3 file, as a store of frames (each frame identifier holds
// one or more tag texts, numbered from 1) and the named properties bound to some of them.
// Assigning the file reads its tag; property lets change only the object until UpdateTag
// writes the tag back. Frames read from the file and not set since are written back exactly as
// they were read, so pictures, Unicode texts and frames this class does not know survive.
class cMP3ID3v2
{
public:
    cMP3ID3v2();
    ~cMP3ID3v2();
    // Moved, never copied: an object may hold its file open for an update.
    cMP3ID3v2(cMP3ID3v2 &&) noexcept;
    cMP3ID3v2 &operator=(cMP3ID3v2 &&) noexcept;

    // The text of the last failure, of a read or a write; kept until the next failure.
    QString ErrorDescription() const { return m_errorDescription; }
    // How the last assignment of the file went: a file that could not be opened reads as one
    // without a tag, and this says why.
    const Status &readStatus() const { return m_readStatus; }
    bool HasID3v2Tag() const { return m_tagPosition >= 1; }
    quint8 ID3v2TagVersion() const { return m_version; }
    quint8 TagVersion() const { return m_version; }

    int FrameCount() const { return static_cast<int>(m_frames.size()); }
    // The identifier at a position from 1, or the identifier itself when it is in the store;
    // nothing for a position or key that does not exist.
    std::optional<QString> Frame(int index) const;
    std::optional<QString> Frame(const QString &key) const;
    QStringList FrameIds() const;
    int TagsInFrame(const QString &frame) const;
    // A tag text by its key: the frame identifier, ":" and the tag's number ("COMM:2").
    std::optional<QString> FrameTags(const QString &key) const;
    // The data of a tag as the file held it (behind the frame header), by the same key;
    // nothing for a tag set since the read, or a key that does not exist.
    std::optional<QByteArray> FrameData(const QString &key) const;

    Status RemoveFrame(const QString &frame);
    void AddTag(const QString &frame, const QString &text);
    Status RemoveTag(const QString &frame, int index);

    QString ArtistURL() const { return m_artistUrl; }
    void setArtistURL(const QString &value);
    QString BuyURL() const { return m_buyUrl; }
    void setBuyURL(const QString &value);
    QString AudioURL() const { return m_audioUrl; }
    void setAudioURL(const QString &value);
    QString Copyright() const { return m_copyright; }
    void setCopyright(const QString &value);
    QString Composer() const { return m_composer; }
    void setComposer(const QString &value);
    QString OriginalArtist() const { return m_originalArtist; }
    void setOriginalArtist(const QString &value);
    QString LinkTo() const { return m_linkTo; }
    void setLinkTo(const QString &value);
    QString PlayCounter() const { return m_playCounter; }
    void setPlayCounter(const QString &value);
    QString EncodedBy() const { return m_encodedBy; }
    void setEncodedBy(const QString &value);
    QString Title() const { return m_title; }
    void setTitle(const QString &value);
    QString Artist() const { return m_artist; }
    void setArtist(const QString &value);
    QString Album() const { return m_album; }
    void setAlbum(const QString &value);
    QString Year() const { return m_year; }
    void setYear(const QString &value);
    QString Comment() const { return m_comment; }
    void setComment(const QString &value);
    QString Lyrics() const { return m_lyrics; }
    void setLyrics(const QString &value);
    quint8 Genre() const { return m_genre; }
    void setGenre(quint8 value);
    QString OtherGenreName() const { return m_otherGenreName; }
    void setOtherGenreName(const QString &value);
    QString Track() const { return m_track; }
    void setTrack(const QString &value);

    QString GenreName(quint8 genre) const;

    QString MP3File() const { return m_mp3File; }
    void setMP3File(const QString &path);
    // Assigns a file whose tag is to be written at once: it is opened for writing and stays
    // open until UpdateTag (or the next assignment), so the write neither opens nor reads it
    // again. A file that cannot be opened for writing is read as setMP3File reads it, and
    // UpdateTag then says why it cannot be written.
    void setMP3FileForUpdate(const QString &path);
    // The same for a file the caller opened for writing (the history that keeps its old tags
    // opens it once for both) and the bytes already read from its start, which are not read again.
    void setMP3FileForUpdate(const QString &path, TagFile &&file, const QByteArray &head);

    // Writes the tag: over the old one when it fits, otherwise into a copy of the file with
    // room at its start that then replaces the file. A failure says why the file was left
    // unchanged.
    Status writeTag();
    // writeTag, with a failure's text kept in ErrorDescription.
    bool UpdateTag();

    // Frames of the tag as read whose size led nowhere: the frames after them were read, and
    // they are left out of a tag written back. Each as "YEAR (4 bytes)" (the field a frame
    // holds, else its identifier, and the bytes of its data).
    const QStringList &DamagedFrames() const { return m_damagedFrames; }
    // What the last UpdateTag could not keep of the file (its owner, its group), as sentences
    // for the user.
    const QStringList &WriteNotes() const { return m_writeNotes; }
    // What the last successful UpdateTag left in the file, so a record of it needs no read.
    const std::optional<TagsLeft> &Left() const { return m_left; }

private:
    // A frame as it stood in the tag: its flags and data, to be written back unchanged.
    struct FrameBytes
    {
        std::array<char, 4> id = {};
        std::array<char, 2> flags = {};
        // A part of m_readBody.
        QByteArrayView data;
        quint8 version = 0;
    };
    struct StoredTag
    {
        QString text;
        std::optional<FrameBytes> read;
    };
    struct StoredFrame
    {
        QString id;
        QList<StoredTag> tags;
    };

    struct OpenFile;

    const StoredTag *storedTag(const QString &key) const;
    void ReadTag();
    void forgetTag();
    void readFrom(const OpenFile &opened);
    // chunk: bytes of the file from chunkStart that the header search has read already.
    void ReadFrames(const TagFile &file, qint64 afterId3, const QByteArray &chunk,
                    qint64 chunkStart);
    void StoreFrame(const QString &identifier, const QString &text, FrameBytes read);
    void addStoredTag(const QString &frame, StoredTag tag);
    void setFrame(const QString &frame, const QString &text);
    void applyGenreText(const QString &text);
    // A failure of this file, with its path before the description.
    Status failure(const QString &what) const;
    Result<QByteArray> buildTag(quint8 version) const;
    Status writeInPlace(TagFile &file, QByteArray tag, qint64 oldLength);
    Status writeGrown(TagFile &file, QByteArray tag, qint64 oldLength);

    QString m_errorDescription;
    Status m_readStatus;
    QString m_mp3File;
    std::unique_ptr<OpenFile> m_openForUpdate;
    qint64 m_tagPosition = 0;
    quint8 m_version = 0;

    // The tag's frames as read; the frames read from it point into it.
    QByteArray m_readBody;
    QStringList m_damagedFrames;
    QStringList m_writeNotes;
    std::optional<TagsLeft> m_left;
    QList<StoredFrame> m_frames;
    QHash<QString, qsizetype> m_frameIndex;

    QString m_artistUrl;
    QString m_buyUrl;
    QString m_audioUrl;
    QString m_copyright;
    QString m_composer;
    QString m_originalArtist;
    QString m_linkTo;
    QString m_playCounter;
    QString m_encodedBy;
    QString m_title;
    QString m_artist;
    QString m_album;
    QString m_year;
    QString m_comment;
    QString m_lyrics;
    quint8 m_genre = 255;
    QString m_otherGenreName;
    QString m_track;
};

} // namespace corvane
