#pragma once

#include "common/Result.h"

#include <QByteArrayView>

namespace corvane::id3v2 {

// How many bytes from the file's first byte provably belong to the version 3 or 4 tag that
// starts there: its header, the frames a walk finds, and the padding up to the declared size,
// which must really be zeros (plus a version 4 footer). A tag whose declared size does not
// match what it holds (a size rewritten by another program, a frame that runs past the end,
// stray bytes where padding should be) has no proven extent: the description says why, and
// nothing may be written over it, or audio behind it would be lost.
//
// start: the file's first bytes, at least the header and as much of the declared tag (and
// footer) as the file holds; fileSize: the whole file's length.
Result<qint64> provenTagLength(QByteArrayView start, qint64 fileSize);

} // namespace corvane::id3v2
