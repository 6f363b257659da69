// corvane-cli as the tests run it when they end it outright at an exact point: with
// CORVANE_TEST_KILL_AFTER=N it kills itself once a batch has done N items, and with
// CORVANE_TEST_KILL_AFTER=step:N at the Nth step a write that replaces a file passes (its copy
// ready, the names exchanged, a record kept), as a crash or a power cut would. With
// CORVANE_TEST_KILL_AFTER=interrupt:N it sends itself SIGINT instead once a batch has done N
// items, as a Ctrl-C while the next one is under way would. The program people run has no such
// switch.
#include "CliApp.h"

#include "common/StepHook.h"

#include <QByteArray>
#include <QtGlobal>

#include <csignal>

namespace {

int killAfter = 0;
int stepsLeft = 0;
bool interruptSent = false;

void killOnceDone(int itemsDone)
{
    if (itemsDone >= killAfter)
        ::raise(SIGKILL);
}

void interruptOnceDone(int itemsDone)
{
    if (itemsDone >= killAfter && !interruptSent) {
        interruptSent = true;
        ::raise(SIGINT);
    }
}

void killAtStep(const char *)
{
    if (--stepsLeft <= 0)
        ::raise(SIGKILL);
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray when = qgetenv("CORVANE_TEST_KILL_AFTER");
    bool set = false;
    if (when.startsWith("step:")) {
        stepsLeft = when.sliced(5).toInt(&set);
        if (set)
            corvane::setStepHook(killAtStep);
    } else if (when.startsWith("interrupt:")) {
        killAfter = when.sliced(10).toInt(&set);
        if (set)
            corvane::cli::setBatchStepHook(interruptOnceDone);
    } else {
        killAfter = when.toInt(&set);
        if (set)
            corvane::cli::setBatchStepHook(killOnceDone);
    }
    return corvane::cli::runProgram(argc, argv);
}
