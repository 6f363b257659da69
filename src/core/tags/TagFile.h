#pragma once

#include "common/Status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <sys/stat.h>

namespace corvane {

// An existing MP3 file opened once for the reads (and the in-place write) of one tag
// operation: its size is taken once at open, and every access names its position, so no
// call goes to the file system that the work does not need.
class TagFile
{
public:
    enum class Access { Read, ReadWrite };

    TagFile() = default;
    ~TagFile();
    TagFile(const TagFile &) = delete;
    TagFile &operator=(const TagFile &) = delete;
    // Handed on, open, from the code that read it to the code that writes it.
    TagFile(TagFile &&other) noexcept;
    TagFile &operator=(TagFile &&other) noexcept;

    // Only a regular file, without waiting on a FIFO or device; never creates a file.
    Status open(const QString &path, Access access);
    Status close();

    int descriptor() const { return m_fd; }
    qint64 size() const { return m_info.st_size; }
    // The file's own name (a link opened for writing is resolved) and its stat at the open.
    const QString &path() const { return m_path; }
    const struct stat &info() const { return m_info; }
    // Up to length bytes from position at; fewer at the end of the file, none on a failure.
    QByteArray read(qint64 at, qint64 length) const;
    // The same into memory the caller has; the number of bytes read.
    qint64 readInto(qint64 at, char *bytes, qint64 length) const;
    Status write(qint64 at, QByteArrayView bytes);

private:
    int m_fd = -1;
    QString m_path;
    struct stat m_info = {};
};

// What a tag write left in the file, as the writer knows it without reading the file again: the
// file's stat once written and the ID3v2 area at its start, header to padding.
struct TagsLeft
{
    struct stat info = {};
    QByteArray id3v2;
};

} // namespace corvane
