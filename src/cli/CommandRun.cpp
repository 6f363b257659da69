#include "CommandRun.h"

#include "execution/FolderLock.h"

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

BatchStepHook stepHook = nullptr;

} // namespace

std::function<void(const QString &text)> waitingNotice(QTextStream &err)
{
    return [&err](const QString &text) {
        err << u"corvane-cli: "_s << text << u'\n';
        err.flush();
    };
}

void waitForFolder(FolderLock &lock, QTextStream &err)
{
    lock.takeOrWait(waitingNotice(err));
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
