#pragma once

#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include <QDeadlineTimer>
#include <QString>

#include <vector>

namespace corvane {

class FileGrid;

// The names an ID3 mask gives the checked MP3 rows of a grid, read file by file so that a front
// end can spread the reading of a large folder over slices. Only the finished names are kept,
// not the tags, and they live only as long as this object: one preview's worth.
class Id3MaskNames
{
public:
    // A mask of spaces alone reads nothing: the method refuses it before any file is opened.
    Id3MaskNames(const FileGrid &grid, const QString &mask);

    // Reads files until the deadline passes (at least one per call) or all are read.
    void read(QDeadlineTimer deadline);
    void readToEnd() { read(QDeadlineTimer(QDeadlineTimer::Forever)); }

    bool done() const { return m_next >= m_rows.size(); }
    int filesRead() const { return static_cast<int>(m_next); }
    int fileCount() const { return static_cast<int>(m_rows.size()); }

    // True when every name is read and they are those of this grid's checked MP3 rows as they
    // stand now, under this mask.
    bool covers(const FileGrid &grid, const QString &mask) const;
    // The name of the i-th checked MP3 row (from 0), top to bottom.
    const QString &name(size_t i) const { return m_names[i]; }
    // What that name lacks: "no tag values" when every token of the mask came out empty, "only
    // separators" when the name before its extension holds nothing but spaces and punctuation;
    // empty for a name that is fine.
    const QString &missing(size_t i) const { return m_missing[i]; }

    // Whether a row's name comes from its tags: MP3 files do, every other row keeps its name.
    static bool readsTags(const QString &extension);

private:
    const FileGrid &m_grid;
    QString m_mask;
    std::vector<int> m_rows;
    std::vector<QString> m_names;
    std::vector<QString> m_missing;
    size_t m_next = 0;
    // Fresh for every preview, so nothing the window's own tag objects hold leaks into a name.
    cMP3ID3v1 m_v1;
    cMP3ID3v2 m_v2;
};

} // namespace corvane
