// corvane-cli as the tests run it when they end it outright at an exact point: with
// CORVANE_TEST_KILL_AFTER=N it kills itself once a batch has done N items, as a crash or a power
// cut would. The program people run has no such switch.
#include "CliApp.h"

#include <QtGlobal>

#include <csignal>

namespace {

int killAfter = 0;

void killOnceDone(int itemsDone)
{
    if (itemsDone >= killAfter)
        ::raise(SIGKILL);
}

} // namespace

int main(int argc, char *argv[])
{
    bool set = false;
    killAfter = qEnvironmentVariableIntValue("CORVANE_TEST_KILL_AFTER", &set);
    if (set)
        corvane::cli::setBatchStepHook(killOnceDone);
    return corvane::cli::runProgram(argc, argv);
}
