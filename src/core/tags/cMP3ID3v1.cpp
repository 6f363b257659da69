#include "tags/cMP3ID3v1.h"

#include "tags/CodePage1252.h"
#include "tags/GenreTable.h"
#include "tags/RegularFile.h"

#include <QByteArray>
#include <QFile>

namespace corvane {

namespace {

constexpr qint64 kTagSize = 128;
constexpr qsizetype kTitleOffset = 3;
constexpr qsizetype kArtistOffset = 33;
constexpr qsizetype kAlbumOffset = 63;
constexpr qsizetype kYearOffset = 93;
constexpr qsizetype kCommentOffset = 97;
constexpr qsizetype kZeroByteOffset = 125;
constexpr qsizetype kTrackOffset = 126;
constexpr qsizetype kGenreOffset = 127;

// An APE tag's header and footer start with "APETAGEX"; when one begins three bytes before
// length - 128, its "TAG" lands where an ID3v1 tag would start without being one.
constexpr qint64 kApeMarkerLead = 3;

// Reads the possible tag area (and the three bytes before it for the APE check) in one
// read, and returns the 128 tag bytes when they hold an ID3v1 tag.
QByteArray readTagBytes(QFile &file, qint64 length)
{
    const qint64 start =
        length - kTagSize - (length >= kTagSize + kApeMarkerLead ? kApeMarkerLead : 0);
    if (!file.seek(start))
        return {};
    const QByteArray tail = file.read(length - start);
    if (tail.size() != length - start)
        return {};
    const QByteArray tag = tail.right(kTagSize);
    if (!tag.startsWith("TAG"))
        return {};
    if (tail.size() > kTagSize && tail.startsWith("APE") && tag.mid(3, 2) == "EX")
        return {};
    return tag;
}

QString field(const QByteArray &tag, qsizetype offset, qsizetype width)
{
    return CodePage1252::toUnicode(QByteArrayView(tag).sliced(offset, width));
}

void putField(QByteArray &tag, qsizetype offset, qsizetype width, const QString &value)
{
    const QByteArray bytes = CodePage1252::fromUnicode(value).left(width);
    tag.replace(offset, bytes.size(), bytes);
}

Status fileFailure(const QString &path, const QString &description)
{
    return Status::failure(path + QStringLiteral(": ") + description);
}

} // namespace

void cMP3ID3v1::setMP3File(const QString &path)
{
    m_mp3File = path;
    ReadTag();
}

void cMP3ID3v1::setTrack(quint8 value)
{
    m_track = value;
    m_commentOrTrackSet = true;
}

void cMP3ID3v1::setComment(const QString &value)
{
    m_comment = value;
    m_commentOrTrackSet = true;
}

QString cMP3ID3v1::GenreName(quint8 genre) const
{
    return corvane::GenreName(genre);
}

void cMP3ID3v1::ReadTag()
{
    m_hasTag = false;
    m_title.clear();
    m_artist.clear();
    m_album.clear();
    m_year.clear();
    m_comment.clear();
    m_track = 0;
    m_genre = 255;
    m_olderLayout = false;
    m_commentOrTrackSet = false;
    m_readStatus = Status::success();

    QFile file(m_mp3File);
    if (const Status opened = openRegularFile(file, QIODevice::ReadOnly); !opened) {
        m_readStatus = fileFailure(m_mp3File, opened.error());
        m_errorDescription = m_readStatus.error();
        return;
    }
    const qint64 length = file.size();
    if (length <= kTagSize)
        return;
    const QByteArray tag = readTagBytes(file, length);
    if (tag.isEmpty())
        return;

    m_hasTag = true;
    m_title = field(tag, kTitleOffset, 30);
    m_artist = field(tag, kArtistOffset, 30);
    m_album = field(tag, kAlbumOffset, 30);
    m_year = field(tag, kYearOffset, 4);
    m_comment = field(tag, kCommentOffset, 28);
    m_genre = static_cast<quint8>(tag[kGenreOffset]);
    // A zero byte before the track number marks the layout that has one.
    m_olderLayout = tag[kZeroByteOffset] != 0;
    if (m_olderLayout) {
        m_olderCommentTail[0] = tag[kZeroByteOffset];
        m_olderCommentTail[1] = tag[kTrackOffset];
    } else {
        m_track = static_cast<quint8>(tag[kTrackOffset]);
    }
}

bool cMP3ID3v1::UpdateTag()
{
    const Status written = writeTag();
    if (!written)
        m_errorDescription = written.error();
    return written.ok();
}

Status cMP3ID3v1::writeTag()
{
    QFile file(m_mp3File);
    // A write never creates a file that is not there.
    if (const Status opened = openRegularFile(file, QIODevice::ReadWrite | QIODevice::Unbuffered);
        !opened) {
        return fileFailure(m_mp3File, opened.error());
    }
    const qint64 length = file.size();
    // A file that is no longer than a tag has no audio to carry one.
    if (length <= kTagSize)
        return Status::failure(m_mp3File + QStringLiteral(" is not a valid MP3 file."));

    const bool overwrite = !readTagBytes(file, length).isEmpty();

    QByteArray tag(kTagSize, ' ');
    tag.replace(0, 3, "TAG");
    putField(tag, kTitleOffset, 30, m_title);
    putField(tag, kArtistOffset, 30, m_artist);
    putField(tag, kAlbumOffset, 30, m_album);
    putField(tag, kYearOffset, 4, m_year);
    putField(tag, kCommentOffset, 28, m_comment);
    if (m_olderLayout && !m_commentOrTrackSet) {
        tag[kZeroByteOffset] = m_olderCommentTail[0];
        tag[kTrackOffset] = m_olderCommentTail[1];
    } else {
        tag[kZeroByteOffset] = 0;
        tag[kTrackOffset] = static_cast<char>(m_track);
    }
    tag[kGenreOffset] = static_cast<char>(m_genre);

    // An existing tag keeps its "TAG" and is overwritten after it; a new one is appended.
    const qint64 position = overwrite ? length - kTagSize + 3 : length;
    const QByteArrayView bytes = overwrite ? QByteArrayView(tag).sliced(3) : QByteArrayView(tag);
    if (!file.seek(position) || file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const Status failed = fileFailure(m_mp3File, file.errorString());
        // A half-appended tag would leave garbage behind the audio.
        if (!overwrite)
            file.resize(length);
        return failed;
    }
    file.close();
    return Status::success();
}

} // namespace corvane
