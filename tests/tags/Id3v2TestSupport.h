#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v2frame.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

namespace corvane::test {

// Sizes come as Qt's qsizetype; a test's sizes always fit in 32 bits.
inline QByteArray bigEndian32(qsizetype size)
{
    auto v = static_cast<quint32>(size);
    QByteArray b(4, '\0');
    for (int i = 3; i >= 0; --i, v >>= 8)
        b[i] = static_cast<char>(v & 0xFF);
    return b;
}

inline QByteArray synchsafe32(qsizetype size)
{
    auto v = static_cast<quint32>(size);
    QByteArray b(4, '\0');
    for (int i = 3; i >= 0; --i, v >>= 7)
        b[i] = static_cast<char>(v & 0x7F);
    return b;
}

// One frame of a version 3 (plain size) or version 4 (synchsafe size) tag.
inline QByteArray frame(int version, const QByteArray &id, const QByteArray &data,
                        const QByteArray &flags = QByteArray(2, '\0'))
{
    return id + (version == 4 ? synchsafe32(data.size()) : bigEndian32(data.size())) + flags + data;
}
inline QByteArray frame3(const QByteArray &id, const QByteArray &data)
{
    return frame(3, id, data);
}

// A whole tag: header, the given body (frames, extended header) and zero padding.
inline QByteArray id3Tag(int version, const QByteArray &body, int padding = 0, char flags = 0)
{
    return QByteArray("ID3") + static_cast<char>(version) + '\0' + flags +
           synchsafe32(body.size() + padding) + body + QByteArray(padding, '\0');
}

inline QByteArray utf16le(const QString &text, bool bom = true)
{
    QByteArray b = bom ? QByteArray("\xFF\xFE") : QByteArray();
    for (QChar c : text)
        b += static_cast<char>(c.unicode() & 0xFF) +
             QByteArray(1, static_cast<char>(c.unicode() >> 8));
    return b;
}

inline QString fromTagLib(const TagLib::String &s)
{
    return QString::fromStdWString(s.toWString());
}

inline TagLib::ByteVector toVector(const QByteArray &b)
{
    return TagLib::ByteVector(b.constData(), static_cast<unsigned>(b.size()));
}

inline QByteArray fromVector(const TagLib::ByteVector &v)
{
    return QByteArray(v.data(), static_cast<qsizetype>(v.size()));
}

inline QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace corvane::test
