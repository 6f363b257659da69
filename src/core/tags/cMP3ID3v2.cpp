#include "tags/cMP3ID3v2.h"

#include "tags/GenreTable.h"
#include "tags/Id3v2Format.h"
#include "tags/Id3v2FrameWalk.h"
#include "tags/Id3v2TagBody.h"
#include "tags/Id3v2TagExtent.h"
#include "tags/Id3v2TagSearch.h"
#include "tags/ReplacementFile.h"
#include "tags/TagFile.h"

#include "common/NameBytes.h"

#include <sys/stat.h>

namespace corvane {

using namespace id3v2;

namespace {

constexpr qint64 kPaddingUnit = 2048;
constexpr quint32 kLargestSynchsafe = (1u << 28) - 1;
constexpr qint64 kWholeInMemory = 1024 * 1024;

QString keyOf(const QString &frame, qsizetype number)
{
    return frame + QLatin1Char(':') + QString::number(number);
}

// Sizes are written into the tag where they belong, sparing a small array for each one.
void putSize(QByteArray &tag, qsizetype at, quint32 value, bool synchsafe)
{
    const int bits = synchsafe ? 7 : 8;
    const quint32 mask = synchsafe ? 0x7F : 0xFF;
    char *out = tag.data() + at;
    for (int i = 3; i >= 0; --i) {
        out[i] = static_cast<char>(value & mask);
        value >>= bits;
    }
}

TagHeaderSearch findTagHeader(const TagFile &file)
{
    return FindTagHeader(file.size(),
                         [&file](qint64 at, qint64 length) { return file.read(at, length); });
}

bool writableFrameId(const QString &id)
{
    if (id.size() != 4)
        return false;
    for (QChar c : id) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

// What the format flags of a frame announce before its content (a group, an encryption
// method, a data length, or in version 3 the size before compression), whether the content can
// be read as it stands (neither compressed nor encrypted), and whether it is unsynchronised.
struct FrameFormat
{
    qsizetype announced = 0;
    bool readable = true;
    bool unsynchronised = false;
};

FrameFormat frameFormat(quint8 version, QByteArrayView flags, bool tagUnsynchronised)
{
    const auto format = static_cast<uchar>(flags[1]);
    const auto has = [format](uchar bit) { return (format & bit) != 0; };
    FrameFormat read;
    if (version == 3) {
        read.announced = (has(0x80) ? 4 : 0) + (has(0x40) ? 1 : 0) + (has(0x20) ? 1 : 0);
        read.readable = !has(0x80) && !has(0x40);
    } else {
        read.announced = (has(0x40) ? 1 : 0) + (has(0x04) ? 1 : 0) + (has(0x01) ? 4 : 0);
        read.readable = !has(0x08) && !has(0x04);
        read.unsynchronised = has(0x02) || tagUnsynchronised;
    }
    return read;
}

// How a damaged frame is named to the user: by the field it holds, else by its identifier.
QString damagedFrameName(QByteArrayView id)
{
    static const QHash<QByteArray, QString> fields{
        {"TIT2", QStringLiteral("TITLE")}, {"TPE1", QStringLiteral("ARTIST")},
        {"TALB", QStringLiteral("ALBUM")}, {"TYER", QStringLiteral("YEAR")},
        {"TDRC", QStringLiteral("YEAR")},  {"COMM", QStringLiteral("COMMENT")},
        {"TCON", QStringLiteral("GENRE")}, {"TRCK", QStringLiteral("TRACK")},
    };
    return fields.value(id.toByteArray(), QString::fromLatin1(id));
}

// A frame too short for the bytes its format flags announce is damaged; readers stop at one.
bool isTooShortForItsFlags(quint8 version, QByteArrayView flags, QByteArrayView data)
{
    return frameFormat(version, flags, false).announced > data.size();
}

// The part of a frame's data that holds its content, without the bytes its format flags add;
// nothing when the content is compressed or encrypted, or the frame is too short for what its
// flags announce. Content without unsynchronisation is a part of the data itself; otherwise it
// is made in storage.
std::optional<QByteArrayView> frameContent(quint8 version, QByteArrayView flags,
                                           QByteArrayView data, bool tagUnsynchronised,
                                           QByteArray &storage)
{
    const FrameFormat format = frameFormat(version, flags, tagUnsynchronised);
    if (!format.readable || format.announced > data.size())
        return std::nullopt;
    data = data.sliced(format.announced);
    if (!format.unsynchronised)
        return data;
    storage = removeUnsynchronisation(data);
    return QByteArrayView(storage);
}

} // namespace

std::optional<QString> cMP3ID3v2::Frame(int index) const
{
    if (index < 1 || index > m_frames.size())
        return std::nullopt;
    return m_frames[index - 1].id;
}

std::optional<QString> cMP3ID3v2::Frame(const QString &key) const
{
    if (!m_frameIndex.contains(key))
        return std::nullopt;
    return key;
}

QStringList cMP3ID3v2::FrameIds() const
{
    QStringList ids;
    ids.reserve(m_frames.size());
    for (const StoredFrame &frame : m_frames)
        ids.append(frame.id);
    return ids;
}

int cMP3ID3v2::TagsInFrame(const QString &frame) const
{
    const auto it = m_frameIndex.constFind(frame);
    return it == m_frameIndex.cend() ? 0 : static_cast<int>(m_frames[*it].tags.size());
}

const cMP3ID3v2::StoredTag *cMP3ID3v2::storedTag(const QString &key) const
{
    const qsizetype colon = key.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return nullptr;
    const auto it = m_frameIndex.constFind(key.first(colon));
    bool ok = false;
    const int number = QStringView(key).sliced(colon + 1).toInt(&ok);
    if (it == m_frameIndex.cend() || !ok || number < 1 || number > m_frames[*it].tags.size())
        return nullptr;
    // Only the canonical spelling of the number is a key, as in a keyed collection.
    if (key != keyOf(key.first(colon), number))
        return nullptr;
    return &m_frames[*it].tags[number - 1];
}

std::optional<QString> cMP3ID3v2::FrameTags(const QString &key) const
{
    const StoredTag *tag = storedTag(key);
    if (!tag)
        return std::nullopt;
    return tag->text;
}

std::optional<QByteArray> cMP3ID3v2::FrameData(const QString &key) const
{
    const StoredTag *tag = storedTag(key);
    if (!tag || !tag->read)
        return std::nullopt;
    return tag->read->data.toByteArray();
}

Status cMP3ID3v2::RemoveFrame(const QString &frame)
{
    const auto it = m_frameIndex.find(frame);
    if (it == m_frameIndex.end())
        return Status::failure(QStringLiteral("The frame \"") + frame +
                               QStringLiteral("\" is not in the tag."));
    const qsizetype removed = *it;
    m_frameIndex.erase(it);
    m_frames.removeAt(removed);
    for (qsizetype &index : m_frameIndex) {
        if (index > removed)
            --index;
    }
    return Status::success();
}

void cMP3ID3v2::addStoredTag(const QString &frame, StoredTag tag)
{
    auto it = m_frameIndex.constFind(frame);
    if (it == m_frameIndex.cend()) {
        it = m_frameIndex.insert(frame, m_frames.size());
        m_frames.append(StoredFrame{frame, {}});
    }
    m_frames[*it].tags.append(std::move(tag));
}

void cMP3ID3v2::AddTag(const QString &frame, const QString &text)
{
    addStoredTag(frame, StoredTag{text, std::nullopt});
}

Status cMP3ID3v2::RemoveTag(const QString &frame, int index)
{
    const auto it = m_frameIndex.constFind(frame);
    if (it == m_frameIndex.cend() || index < 1 || index > m_frames[*it].tags.size())
        return Status::failure(QStringLiteral("The tag \"") + keyOf(frame, index) +
                               QStringLiteral("\" is not in the tag."));
    m_frames[*it].tags.removeAt(index - 1);
    return Status::success();
}

void cMP3ID3v2::setFrame(const QString &frame, const QString &text)
{
    (void)RemoveFrame(frame);
    AddTag(frame, text);
}

void cMP3ID3v2::setArtistURL(const QString &value)
{
    m_artistUrl = value;
    setFrame(QStringLiteral("WOAR"), value);
}

void cMP3ID3v2::setBuyURL(const QString &value)
{
    m_buyUrl = value;
    setFrame(QStringLiteral("WCOM"), value);
}

void cMP3ID3v2::setAudioURL(const QString &value)
{
    m_audioUrl = value;
    setFrame(QStringLiteral("WOAF"), value);
}

void cMP3ID3v2::setCopyright(const QString &value)
{
    m_copyright = value;
    setFrame(QStringLiteral("TCOP"), value);
}

void cMP3ID3v2::setComposer(const QString &value)
{
    m_composer = value;
    setFrame(QStringLiteral("TCOM"), value);
}

void cMP3ID3v2::setOriginalArtist(const QString &value)
{
    m_originalArtist = value;
    setFrame(QStringLiteral("TOPE"), value);
}

void cMP3ID3v2::setLinkTo(const QString &value)
{
    m_linkTo = value;
    // An empty description, then the URL.
    setFrame(QStringLiteral("WXXX"), QLatin1Char('\0') + value);
}

void cMP3ID3v2::setPlayCounter(const QString &value)
{
    m_playCounter = value;
    setFrame(QStringLiteral("PCNT"), value);
}

void cMP3ID3v2::setEncodedBy(const QString &value)
{
    m_encodedBy = value;
    setFrame(QStringLiteral("TENC"), value);
}

void cMP3ID3v2::setTitle(const QString &value)
{
    m_title = value;
    setFrame(QStringLiteral("TIT2"), value);
}

void cMP3ID3v2::setArtist(const QString &value)
{
    m_artist = value;
    setFrame(QStringLiteral("TPE1"), value);
}

void cMP3ID3v2::setAlbum(const QString &value)
{
    m_album = value;
    setFrame(QStringLiteral("TALB"), value);
}

void cMP3ID3v2::setYear(const QString &value)
{
    m_year = value;
    // A version 4 tag keeps the year in its recording time; readers of that version ignore
    // a year frame, which the version does not have.
    if (m_version == 4) {
        (void)RemoveFrame(QStringLiteral("TYER"));
        setFrame(QStringLiteral("TDRC"), value);
    } else {
        setFrame(QStringLiteral("TYER"), value);
    }
}

void cMP3ID3v2::setComment(const QString &value)
{
    m_comment = value;
    // The language bytes 00 "nt", an empty description, then the text.
    setFrame(QStringLiteral("COMM"), QStringLiteral(u"\0nt\0") + value);
}

void cMP3ID3v2::setLyrics(const QString &value)
{
    m_lyrics = value;
    // Lyrics have a language and a description before the text, as comments do.
    setFrame(QStringLiteral("USLT"), QStringLiteral(u"\0nt\0") + value);
}

void cMP3ID3v2::setGenre(quint8 value)
{
    m_genre = value;
    setFrame(QStringLiteral("TCON"),
             QLatin1Char('(') + QString::number(value) + QLatin1Char(')') + m_otherGenreName);
}

void cMP3ID3v2::setOtherGenreName(const QString &value)
{
    m_otherGenreName = value;
    setFrame(QStringLiteral("TCON"),
             QLatin1Char('(') + QString::number(m_genre) + QLatin1Char(')') + value);
}

void cMP3ID3v2::setTrack(const QString &value)
{
    m_track = value;
    setFrame(QStringLiteral("TRCK"), value);
}

QString cMP3ID3v2::GenreName(quint8 genre) const
{
    return corvane::GenreName(genre);
}

// A file open for a tag operation, with the chunk in which its tag header was looked for.
struct cMP3ID3v2::OpenFile
{
    TagFile file;
    TagHeaderSearch search;
};

cMP3ID3v2::cMP3ID3v2() = default;
cMP3ID3v2::~cMP3ID3v2() = default;
cMP3ID3v2::cMP3ID3v2(cMP3ID3v2 &&) noexcept = default;
cMP3ID3v2 &cMP3ID3v2::operator=(cMP3ID3v2 &&) noexcept = default;

void cMP3ID3v2::setMP3File(const QString &path)
{
    m_mp3File = path;
    ReadTag();
}

void cMP3ID3v2::setMP3FileForUpdate(const QString &path)
{
    m_mp3File = path;
    auto opened = std::make_unique<OpenFile>();
    if (!opened->file.open(path, TagFile::Access::ReadWrite)) {
        ReadTag();
        return;
    }
    forgetTag();
    opened->search = findTagHeader(opened->file);
    readFrom(*opened);
    m_openForUpdate = std::move(opened);
}

void cMP3ID3v2::setMP3FileForUpdate(const QString &path, TagFile &&file, const QByteArray &head)
{
    m_mp3File = path;
    forgetTag();
    auto opened = std::make_unique<OpenFile>();
    opened->file = std::move(file);
    const TagFile &source = opened->file;
    opened->search = FindTagHeader(source.size(), [&](qint64 at, qint64 length) {
        return at + length <= head.size() || head.size() >= source.size() ? head.mid(at, length)
                                                                          : source.read(at, length);
    });
    // A header at the start finds all that was read with it.
    if (opened->search.found() && opened->search.chunkStart == 0 &&
        head.size() > opened->search.chunk.size())
        opened->search.chunk = head;
    readFrom(*opened);
    m_openForUpdate = std::move(opened);
}

Status cMP3ID3v2::failure(const QString &what) const
{
    return Status::failure(m_mp3File + QStringLiteral(": ") + what);
}

void cMP3ID3v2::forgetTag()
{
    m_openForUpdate.reset();
    m_readStatus = Status::success();
    m_frames.clear();
    m_frameIndex.clear();
    m_readBody.clear();
    m_damagedFrames.clear();
    m_tagPosition = 0;
    m_version = 0;
    for (QString *text :
         {&m_artistUrl, &m_buyUrl, &m_audioUrl, &m_copyright, &m_composer, &m_originalArtist,
          &m_linkTo, &m_playCounter, &m_encodedBy, &m_title, &m_artist, &m_album, &m_year,
          &m_comment, &m_lyrics, &m_otherGenreName, &m_track})
        text->clear();
    m_genre = 255;
}

void cMP3ID3v2::ReadTag()
{
    forgetTag();
    OpenFile opened;
    if (const Status status = opened.file.open(m_mp3File, TagFile::Access::Read); !status) {
        m_readStatus = failure(status.error());
        m_errorDescription = m_readStatus.error();
        return;
    }
    opened.search = findTagHeader(opened.file);
    readFrom(opened);
}

void cMP3ID3v2::readFrom(const OpenFile &opened)
{
    const TagHeaderSearch &search = opened.search;
    if (!search.found())
        return;
    m_tagPosition = search.afterId3 + 1;
    ReadFrames(opened.file, search.afterId3, search.chunk, search.chunkStart);
}

void cMP3ID3v2::ReadFrames(const TagFile &file, qint64 afterId3, const QByteArray &chunk,
                           qint64 chunkStart)
{
    // Most tags lie wholly in the chunk the search has read already.
    const auto bytesAt = [&](qint64 at, qint64 length) {
        const qint64 inChunk = at - chunkStart;
        if (inChunk >= 0 && inChunk + length <= chunk.size())
            return chunk.sliced(inChunk, length);
        return file.read(at, length);
    };
    const QByteArray header = bytesAt(afterId3, kHeaderSize - 3);
    if (header.isEmpty())
        return;
    m_version = static_cast<quint8>(header[0]);
    if (m_version < 2 || m_version > 4 || header.size() < kHeaderSize - 3)
        return;
    const auto flags = static_cast<uchar>(header[2]);
    const quint32 size = decodeSynchsafe(QByteArrayView(header).sliced(3));
    if (m_version == 2)
        return;

    const qint64 bodyStart = afterId3 - 3 + kHeaderSize;
    TagBody body =
        tagBody(m_version, flags, bytesAt(bodyStart, qMin<qint64>(size, file.size() - bodyStart)));
    if (body.damaged)
        return;
    const bool tagUnsynchronised = flags & kTagUnsynchronised;
    // The frames read hold views of the body, which stays as it is while they do.
    m_readBody = std::move(body.bytes);
    const QByteArrayView bytes(m_readBody);

    // A frame that runs past the end of the tag is damaged; the walk stops before it, and what
    // it holds is not used.
    const FrameWalk walk = walkFrames(bytes, body.framesStart, m_version);
    for (const DamagedFrame &damaged : walk.damaged)
        m_damagedFrames.append(
            damagedFrameName(bytes.sliced(damaged.offset, 4)) +
            QStringLiteral(" (%1 bytes)").arg(damaged.length - kFrameHeaderSize));
    m_frames.reserve(walk.frames.size());
    m_frameIndex.reserve(walk.frames.size());
    QByteArray storage;
    for (const WalkedFrame &walked : walk.frames) {
        const QByteArrayView frameHeader = bytes.sliced(walked.offset, kFrameHeaderSize);
        const QByteArrayView id = frameHeader.first(4);
        FrameBytes read;
        std::copy_n(id.data(), read.id.size(), read.id.begin());
        std::copy_n(frameHeader.data() + 8, read.flags.size(), read.flags.begin());
        read.data = bytes.sliced(walked.offset + kFrameHeaderSize, walked.size);
        read.version = m_version;
        const std::optional<QByteArrayView> content = frameContent(
            m_version, QByteArrayView(read.flags), read.data, tagUnsynchronised, storage);
        // Frames unsynchronised only by the tag's flag carry their own flag once written
        // into a tag that no longer has it.
        if (m_version == 4 && tagUnsynchronised)
            read.flags[1] = static_cast<char>(read.flags[1] | 0x02);
        const QString text = content ? frameText(id, *content) : QString();
        StoreFrame(QString::fromLatin1(id), text, std::move(read));
    }
    // Version 4 has no year frame: its recording time starts with the year.
    if (m_version == 4 && !m_frameIndex.contains(QStringLiteral("TYER")) &&
        m_frameIndex.contains(QStringLiteral("TDRC")))
        m_year = FrameTags(QStringLiteral("TDRC:1")).value_or(QString()).left(4);
}

void cMP3ID3v2::StoreFrame(const QString &identifier, const QString &text, FrameBytes read)
{
    addStoredTag(identifier, StoredTag{text, std::move(read)});

    static const QHash<QString, QString cMP3ID3v2::*> properties{
        {QStringLiteral("TIT2"), &cMP3ID3v2::m_title},
        {QStringLiteral("TPE1"), &cMP3ID3v2::m_artist},
        {QStringLiteral("TALB"), &cMP3ID3v2::m_album},
        {QStringLiteral("TYER"), &cMP3ID3v2::m_year},
        {QStringLiteral("TRCK"), &cMP3ID3v2::m_track},
        {QStringLiteral("TENC"), &cMP3ID3v2::m_encodedBy},
        {QStringLiteral("TCOP"), &cMP3ID3v2::m_copyright},
        {QStringLiteral("TOPE"), &cMP3ID3v2::m_originalArtist},
        {QStringLiteral("TCOM"), &cMP3ID3v2::m_composer},
        {QStringLiteral("PCNT"), &cMP3ID3v2::m_playCounter},
        {QStringLiteral("WXXX"), &cMP3ID3v2::m_linkTo},
        {QStringLiteral("WOAF"), &cMP3ID3v2::m_audioUrl},
        {QStringLiteral("WOAR"), &cMP3ID3v2::m_artistUrl},
        {QStringLiteral("WCOM"), &cMP3ID3v2::m_buyUrl},
        {QStringLiteral("USLT"), &cMP3ID3v2::m_lyrics},
    };
    if (const auto property = properties.value(identifier)) {
        this->*property = text;
    } else if (identifier == QLatin1String("COMM")) {
        if (m_comment.isEmpty())
            m_comment = text;
        else
            m_comment = m_comment + QLatin1Char('\0') + QStringLiteral("\r\n") + text;
    } else if (identifier == QLatin1String("TCON")) {
        applyGenreText(text);
    }
}

void cMP3ID3v2::applyGenreText(const QString &text)
{
    const GenreText parsed = parseGenreText(text, m_genre);
    m_genre = parsed.genre;
    m_otherGenreName = parsed.otherGenreName;
}

Result<QByteArray> cMP3ID3v2::buildTag(quint8 version) const
{
    // Room for the frames as read, texts at two bytes a character, and the padding a grown
    // tag gets, so the tag is built in one allocation.
    qsizetype estimate = kHeaderSize + 4 + kPaddingUnit;
    for (const StoredFrame &frame : m_frames) {
        for (const StoredTag &stored : frame.tags)
            estimate += kFrameHeaderSize +
                        (stored.read ? stored.read->data.size() : 2 * stored.text.size() + 16);
    }
    QByteArray tag;
    tag.reserve(estimate);
    tag.append("ID3", 3).append(static_cast<char>(version)).append(6, '\0');
    for (const StoredFrame &frame : m_frames) {
        if (frame.id.contains(QLatin1String("ID3")))
            continue;
        for (const StoredTag &stored : frame.tags) {
            const qsizetype frameStart = tag.size();
            if (stored.read) {
                // Written back among the frames of its identifier, possibly ahead of other
                // frames, a damaged frame would hide them from readers; it holds nothing a
                // reader can use, so leaving it out loses nothing.
                if (isTooShortForItsFlags(stored.read->version, QByteArrayView(stored.read->flags),
                                          stored.read->data))
                    continue;
                if (stored.read->version != version) {
                    return Result<QByteArray>::failure(
                        QStringLiteral("the file's ID3v2 tag changed since it was read; the "
                                       "file is left unchanged."));
                }
                const FrameBytes &read = *stored.read;
                tag.append(QByteArrayView(read.id)).append(4, '\0');
                tag.append(QByteArrayView(read.flags)).append(read.data);
            } else {
                if (!writableFrameId(frame.id)) {
                    return Result<QByteArray>::failure(
                        QStringLiteral("the frame identifier \"") + frame.id +
                        QStringLiteral("\" is not four characters; the file is left "
                                       "unchanged."));
                }
                const QByteArray id = frame.id.toLatin1();
                tag.append(id).append(6, '\0');
                appendFrameData(tag, id, stored.text);
            }
            const qsizetype size = tag.size() - frameStart - kFrameHeaderSize;
            // A frame without data is not allowed, and many readers stop at one: written
            // before other frames (frames of one identifier stand together) it would hide
            // them. It holds nothing, so leaving it out loses nothing.
            if (size == 0) {
                tag.truncate(frameStart);
                continue;
            }
            if (size > kLargestSynchsafe) {
                return Result<QByteArray>::failure(
                    QStringLiteral("the frame \"") + frame.id +
                    QStringLiteral("\" is too large for a tag; the file is left unchanged."));
            }
            putSize(tag, frameStart + 4, static_cast<quint32>(size), version == 4);
        }
    }
    tag.append(4, '\0');
    return Result<QByteArray>::success(std::move(tag));
}

bool cMP3ID3v2::UpdateTag()
{
    const Status written = writeTag();
    if (!written)
        m_errorDescription = written.error();
    return written.ok();
}

Status cMP3ID3v2::writeTag()
{
    // A file assigned for the update is written as it was read; any other is opened now.
    // Opening for writing also refuses a read-only file before anything is built.
    m_writeNotes.clear();
    m_left.reset();
    std::unique_ptr<OpenFile> opened = std::move(m_openForUpdate);
    if (!opened) {
        opened = std::make_unique<OpenFile>();
        if (const Status status = opened->file.open(m_mp3File, TagFile::Access::ReadWrite);
            !status) {
            return failure(status.error());
        }
        opened->search = findTagHeader(opened->file);
    }
    TagFile &file = opened->file;
    const TagHeaderSearch &search = opened->search;
    quint8 version = 3;
    qint64 oldLength = 0;
    if (search.found()) {
        // Only a tag at the first byte can be replaced without touching the audio before it.
        if (search.tagStart() != 0) {
            return failure(QStringLiteral(
                "the ID3v2 tag does not start at the beginning of the file, so it is not "
                "written over; the file is left unchanged."));
        }
        const QByteArrayView header =
            QByteArrayView(search.chunk).first(qMin<qsizetype>(kHeaderSize, search.chunk.size()));
        if (header.size() < kHeaderSize) {
            return failure(
                QStringLiteral("the ID3v2 tag header is incomplete; the file is left unchanged."));
        }
        version = static_cast<quint8>(header[3]);
        if (version != 3 && version != 4) {
            return failure(QStringLiteral("ID3v2.") + QString::number(version) +
                           QStringLiteral(" tags cannot be written; the file is "
                                          "left unchanged."));
        }
        // Whatever lies behind the old tag is audio, and only bytes that provably belong to
        // the tag may be written over or left out of the copy.
        // The chunk the search read already holds most tags whole (with room for a footer).
        const qint64 wanted = qMin(
            file.size(), kHeaderSize + qint64(decodeSynchsafe(header.sliced(6))) + kHeaderSize);
        const QByteArray start = search.chunkStart == 0 && search.chunk.size() >= wanted
                                     ? search.chunk.first(wanted)
                                     : file.read(0, wanted);
        const Result<qint64> proven = provenTagLength(start, file.size());
        if (!proven)
            return failure(proven.error());
        oldLength = proven.value();
    }

    Result<QByteArray> tag = buildTag(version);
    if (!tag)
        return failure(tag.error());
    if (search.found() && tag.value().size() < oldLength)
        return writeInPlace(file, std::move(tag.value()), oldLength);
    return writeGrown(file, std::move(tag.value()), oldLength);
}

Status cMP3ID3v2::writeInPlace(TagFile &file, QByteArray tag, qint64 oldLength)
{
    // The old area keeps its length; what the new tag leaves of it is zeroed so no old text
    // lingers as padding.
    putSize(tag, 6, static_cast<quint32>(oldLength - kHeaderSize), true);
    tag.resize(oldLength, '\0');
    Status status = file.write(0, tag);
    TagsLeft left;
    const bool known = status && ::fstat(file.descriptor(), &left.info) == 0;
    if (status)
        status = file.close();
    if (!status)
        return failure(status.error());
    if (known) {
        left.id3v2 = std::move(tag);
        m_left = std::move(left);
    }
    return Status::success();
}

Status cMP3ID3v2::writeGrown(TagFile &file, QByteArray tag, qint64 oldLength)
{
    const qint64 total = (tag.size() / kPaddingUnit + 1) * kPaddingUnit;
    if (total - kHeaderSize > kLargestSynchsafe) {
        return failure(QStringLiteral("the tag is too large to be written; the file is left "
                                      "unchanged."));
    }
    putSize(tag, 6, static_cast<quint32>(total - kHeaderSize), true);
    const qint64 audio = file.size() - oldLength;
    // A small file goes out in one write, which costs less than a copy inside the kernel
    // beside a write of its own; a large one is copied without passing through memory.
    const bool wholeInMemory = audio <= kWholeInMemory;
    tag.reserve(wholeInMemory ? total + audio : total);
    tag.resize(total, '\0');

    // The new content goes to a file beside the old one that replaces it only when complete,
    // so a failure on the way leaves the old file as it was and nothing behind.
    ReplacementFile replacement(file.path());
    Status status = replacement.open(file.descriptor(), file.info());
    if (status && wholeInMemory) {
        tag.resize(total + audio);
        if (file.readInto(oldLength, tag.data() + total, audio) != audio)
            status = Status::failure(QStringLiteral("The file became shorter while it was read"));
        else
            status = replacement.write(tag);
    } else if (status) {
        status = replacement.write(tag);
        if (status)
            status = replacement.copy(file.descriptor(), oldLength, audio);
    }
    // Closed before the rename, so the old file is freed by it rather than left open.
    (void)file.close();
    if (status)
        status = replacement.commit();
    if (!status)
        return failure(status.error());
    m_writeNotes = replacement.notes();
    // The file now at the name is the replacement (or, with several names, the old inode that
    // holds its content).
    TagsLeft left;
    if (::stat(nameToBytes(file.path()).constData(), &left.info) == 0) {
        tag.truncate(total);
        left.id3v2 = std::move(tag);
        m_left = std::move(left);
    }
    return Status::success();
}

} // namespace corvane
