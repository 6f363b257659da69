#include "LongRunLoop.h"

#include "common/CommandOutcome.h"
#include "common/LongRun.h"
#include "history/History.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>

#include <utility>

namespace corvane {

namespace {

constexpr int kProgressWidth = 200;

} // namespace

LongRunLoop::LongRunLoop(QMainWindow &window, std::function<void(const QString &)> showMessage)
    : m_window(window), m_showMessage(std::move(showMessage))
{
}

QPointer<QWidget> LongRunLoop::run(LongRun &run, const BusyLook &look)
{
    Q_ASSERT(!m_current);
    m_current = &run;
    bool busy = false;
    QPointer<QWidget> focus;
    for (;;) {
        run.run(QDeadlineTimer(look.sliceMs));
        if (look.sliceDone)
            look.sliceDone();
        if (run.done())
            break;
        if (!run.messageText().isEmpty())
            m_showMessage(run.messageText());
        if (!busy) {
            busy = true;
            focus = m_window.focusWidget();
            setBusy(true, look, run.stepCount());
        }
        if (m_progress)
            m_progress->setValue(run.stepsDone());
        QApplication::processEvents(QEventLoop::AllEvents, look.sliceMs);
    }
    if (busy)
        setBusy(false, look, 0);
    m_current = nullptr;
    return focus;
}

CommandOutcome LongRunLoop::runCommand(LongRun &command, const BusyLook &look,
                                       const std::function<void(const CommandOutcome &)> &settled)
{
    const QPointer<QWidget> focus = run(command, look);
    const CommandOutcome outcome = command.commandOutcome();
    // Before the status texts, so that a listing this starts does not hide them.
    if (!outcome.changedFolder.isEmpty() && m_view.folderChanged)
        m_view.folderChanged(outcome.changedFolder, outcome.batchId);
    if (!outcome.filesText.isEmpty() && m_view.showFiles)
        m_view.showFiles(outcome.filesText);
    const QString listed = m_view.listedFolder ? m_view.listedFolder() : QString();
    for (const QString &text : outcome.statusTexts)
        m_showMessage(outcome.changedFolder.isEmpty()
                          ? text
                          : History::undoneMessageOver(text, outcome.changedFolder, listed));
    if (settled)
        settled(outcome);
    if (outcome.relist && m_view.relist)
        m_view.relist();
    if (!outcome.logText.isEmpty() && m_view.keepLog)
        m_view.keepLog(outcome.logText);
    if (m_view.controlsChanged)
        m_view.controlsChanged();
    restoreFocus(focus);
    if (outcome.message && m_view.showUserMessage)
        m_view.showUserMessage(*outcome.message);
    if (m_view.closeIfPending && m_view.closeIfPending())
        return outcome;
    if (outcome.showLog && m_view.showLog)
        m_view.showLog(outcome.logText);
    if (!outcome.focusField.isEmpty()) {
        if (auto *field = m_window.findChild<QWidget *>(outcome.focusField))
            field->setFocus(Qt::OtherFocusReason);
    }
    return outcome;
}

BusyLook LongRunLoop::wholeWindow(const QString &progressName, int sliceMs) const
{
    BusyLook look;
    look.frozen = {m_window.centralWidget(), m_window.menuBar()};
    look.progressName = progressName;
    look.sliceMs = sliceMs;
    return look;
}

bool LongRunLoop::cancellable() const
{
    return m_current && m_current->cancellable();
}

bool LongRunLoop::cancel()
{
    if (!cancellable())
        return false;
    m_current->cancel();
    return true;
}

void LongRunLoop::setBusy(bool busy, const BusyLook &look, int stepCount)
{
    for (QWidget *widget : look.frozen)
        widget->setEnabled(!busy);
    if (look.busyChanged)
        look.busyChanged(busy);
    if (busy) {
        QApplication::setOverrideCursor(look.cursor);
        if (!look.progressName.isEmpty()) {
            m_progress = new QProgressBar(m_window.statusBar());
            m_progress->setObjectName(look.progressName);
            m_progress->setRange(0, stepCount);
            m_progress->setMaximumWidth(kProgressWidth);
            m_window.statusBar()->addWidget(m_progress);
        }
    } else {
        QApplication::restoreOverrideCursor();
        delete m_progress;
        m_progress = nullptr;
    }
}

void LongRunLoop::restoreFocus(QWidget *focus) const
{
    for (QWidget *widget = focus; widget; widget = widget->nextInFocusChain()) {
        const Qt::FocusPolicy takes = widget == focus ? Qt::ClickFocus : Qt::TabFocus;
        if (widget->isEnabled() && widget->isVisibleTo(&m_window) &&
            (widget->focusPolicy() & takes)) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (widget->nextInFocusChain() == focus)
            return;
    }
}

} // namespace corvane
