#pragma once

#include <QDeadlineTimer>
#include <QString>

namespace corvane {

// A long core job as the window drives it: a slice of work at a time, with its progress and
// its "Message" panel text in between, so the window can repaint while it runs.
class SlicedJob
{
public:
    virtual ~SlicedJob() = default;

    // Works until the deadline passes or the job is done.
    virtual void runSlice(QDeadlineTimer deadline) = 0;
    virtual bool done() const = 0;
    virtual int stepsDone() const = 0;
    virtual int stepCount() const = 0;
    virtual QString messageText() const = 0;
};

} // namespace corvane
