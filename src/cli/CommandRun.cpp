#include "CommandRun.h"

#include "execution/FolderLock.h"

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

BatchStepHook stepHook = nullptr;

} // namespace

void waitForFolder(FolderLock &lock, QTextStream &err)
{
    lock.takeOrWait([&err](const QString &text) {
        err << u"corvane-cli: "_s << text << u'\n';
        err.flush();
    });
}

void setBatchStepHook(BatchStepHook hook)
{
    stepHook = hook;
}

BatchStepHook batchStepHook()
{
    return stepHook;
}

} // namespace corvane::cli
