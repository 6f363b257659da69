#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QMainWindow;
class QProgressBar;
class QWidget;

namespace corvane {

class LongRun;
struct CommandOutcome;
struct UserMessage;

// What only the window can do with the outcome of a command; given once, by the window.
struct CommandView
{
    // A command changed the items of this folder behind the grid's back: the undo of this batch
    // of the history.
    std::function<void(const QString &folder, const QString &batchId)> folderChanged;
    // The folder the grid lists, which the status texts of such a command are read against.
    std::function<QString()> listedFolder;
    // The status bar's "Files" panel.
    std::function<void(const QString &text)> showFiles;
    // The listed folder is to be listed again.
    std::function<void()> relist;
    // The run's rename log, kept for the menu that shows the last one, and shown at once.
    std::function<void(const QString &log)> keepLog;
    std::function<void(const QString &log)> showLog;
    // The command buttons follow the session's state.
    std::function<void()> controlsChanged;
    std::function<void(const UserMessage &message)> showUserMessage;
    // Closes the window when a close waited for the run; true when it did.
    std::function<bool()> closeIfPending;
};

// How the window looks while a long run works.
struct BusyLook
{
    // Disabled while busy: whatever could change the rows or start another command.
    QList<QWidget *> frozen;
    Qt::CursorShape cursor = Qt::WaitCursor;
    // A progress bar of this objectName in the status bar, counting the run's steps; none when
    // empty.
    QString progressName;
    // How long the run works before the window handles its events again.
    int sliceMs = 50;
    // Further changes for the busy state, such as a button that turns into "&Cancel".
    std::function<void(bool busy)> busyChanged;
    // After every slice, for texts beyond the "Message" panel.
    std::function<void()> sliceDone;
};

// The window's one way to run a long core command: a slice at a time, handling the window's
// events in between, so it repaints and a click on "&Cancel" gets through. A run that ends
// within its first slice never shows the busy state, so quick commands neither flicker nor move
// the keyboard focus. One run at a time.
class LongRunLoop
{
public:
    LongRunLoop(QMainWindow &window, std::function<void(const QString &)> showMessage);

    // Runs to the end. Returns the widget that had the focus when the window turned busy, for
    // restoreFocus once the caller has brought the controls up to date.
    QPointer<QWidget> run(LongRun &run, const BusyLook &look);
    // Runs a command to its end and shows its outcome, the same for every command: the folder it
    // changed, its status texts (the "Files" panel's first), then settled (what the caller shows of
    // it beyond the outcome), the relisting, its log, the command buttons, the focus back, its
    // message box; then, unless the window closes, its log window and the field to focus.
    CommandOutcome runCommand(LongRun &run, const BusyLook &look,
                              const std::function<void(const CommandOutcome &)> &settled = {});
    void setCommandView(CommandView view) { m_view = std::move(view); }
    // The look of a run that no input may disturb: the window's controls and menus frozen, its
    // steps counted in a progress bar named progressName.
    BusyLook wholeWindow(const QString &progressName, int sliceMs) const;
    // A run is under way (also during its first slice).
    bool running() const { return m_current != nullptr; }
    // The run under way takes a cancel.
    bool cancellable() const;
    // Asks the run under way to stop early; false when there is none or it cannot stop.
    bool cancel();

    // Gives the focus back after a run. The control that had it may be disabled now (Apply is,
    // after an Apply): the focus goes on to the next control that takes it, as a Tab press
    // would move it. A control that takes the focus by click only gets it back too.
    void restoreFocus(QWidget *focus) const;

    // The "Message" panel, for the texts shown before and after a run.
    void showMessage(const QString &text) const { m_showMessage(text); }
    QMainWindow &window() const { return m_window; }

private:
    void setBusy(bool busy, const BusyLook &look, int stepCount);

    QMainWindow &m_window;
    std::function<void(const QString &)> m_showMessage;
    CommandView m_view;
    LongRun *m_current = nullptr;
    QProgressBar *m_progress = nullptr;
};

} // namespace corvane
