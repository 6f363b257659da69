#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <functional>

namespace corvane {

// The lock of one folder, held while a batch (an Apply, a Set Tag) changes the items there, so
// that two batches on one folder (two windows, a window and a script) run one after the other
// instead of interleaving their renames, which neither's undo could then take back. It is a
// file in the user's state folder named after the folder's device and inode, so that any path
// to the folder finds the same lock; the holder removes it when done.
class FolderLock
{
public:
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Takes the lock, waiting for another holder until the deadline passes (a short wait at
    // least, so that a caller trying again at once does not spin). True once the batch may go
    // ahead: the lock is held, or there is no state folder to keep locks in and the batch goes
    // ahead unguarded, as it did before locks.
    bool take(QDeadlineTimer deadline);
    // For a front end that may block: when another batch holds the lock, tells waiting the
    // text to show first, then waits as long as it takes.
    void takeOrWait(const std::function<void(const QString &)> &waiting);
    bool held() const { return m_held; }
    // The last try found the lock taken by another batch.
    bool waiting() const { return m_waiting; }
    // The "Message" panel's text while waiting.
    QString waitingText() const;
    void release();

private:
    enum class Try { Held, Busy, Unavailable };
    Try tryOnce();
    Try waitBlocking();
    Try afterLocked();

    QString m_folder;
    QString m_path;
    int m_fd = -1;
    bool m_held = false;
    bool m_waiting = false;
};

} // namespace corvane
