#pragma once

#include "common/Status.h"

#include <QString>

namespace corvane {

// What a batch of tag writes tells its record (the history), so it can be undone later: each
// file's old tags are kept before its tag is written.
class TagWriteRecorder
{
public:
    virtual ~TagWriteRecorder() = default;
    // Before path's tag is written. A failure means the file must not be written.
    virtual Status before(const QString &path) = 0;
    // After the write; error is empty on success.
    virtual void after(const QString &path, const QString &error) = 0;
    // The batch's end: completed, or stopped part-way.
    virtual void finish(bool completed) = 0;
};

} // namespace corvane
