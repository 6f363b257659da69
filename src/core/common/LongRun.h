#pragma once

#include "common/CommandOutcome.h"

#include <QDeadlineTimer>
#include <QString>

namespace corvane {

// A command that may work for long (a preview reading tags, Apply, Undo, Set Tag, a listing),
// shaped so that any front end drives it the same way, a slice at a time:
//
//     while (!run.done()) {
//         run.run(QDeadlineTimer(50));
//         show run.messageText(), run.stepsDone() of run.stepCount();
//         let the window repaint; a click on "&Cancel" calls run.cancel() where cancellable();
//     }
//     show run.commandOutcome().
//
// A front end with no window to keep responsive calls runToEnd(). Each run documents what it
// needs to outlive it and what it leaves behind once done.
class LongRun
{
public:
    virtual ~LongRun() = default;

    // Works until the deadline passes (at least one step per call) or the run ends.
    virtual void run(QDeadlineTimer deadline) = 0;
    void runToEnd() { run(QDeadlineTimer(QDeadlineTimer::Forever)); }

    virtual bool done() const = 0;
    // Progress: steps done so far of stepCount(); a count of 0 means the run cannot tell.
    virtual int stepsDone() const = 0;
    virtual int stepCount() const = 0;
    // The "Message" panel's text as the run stands; an empty text leaves the panel as it is.
    virtual QString messageText() const = 0;
    // How the run ended, once done: what every front end shows of it.
    virtual CommandOutcome commandOutcome() const = 0;

    // Whether cancel() can stop the run early; a run that cannot ignores it and goes on to its
    // end (stopping a rename halfway would leave a folder half renamed).
    virtual bool cancellable() const { return false; }
    virtual void cancel() {}
};

} // namespace corvane
