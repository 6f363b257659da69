#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTimer;
class QWidget;

namespace corvane {

// Previews as the user types: every edit restarts a short wait, and once the edits pause the
// window's preview runs. A field that the preview refused shows it with a red frame and the
// reason as its tooltip, in place of a message box that would interrupt the typing.
class LivePreview final : public QObject
{
    Q_OBJECT

public:
    // How long the edits must pause before the preview starts: short enough that the new
    // names of ten thousand rows stand within 150 ms of the last key, long enough that a quick
    // typist's keys do not start a preview each.
    static constexpr int kDelayMs = 120;
    // The longest slice of a preview while typing: a part of the preview (a step, the names
    // shown, their check) that fits no more ends the slice, so keys and repaints come between.
    static constexpr int kSliceMs = 25;

    LivePreview(QObject *parent, std::function<void()> preview);

    // Restarts the wait.
    void edited();
    void stop();
    bool waiting() const;
    // With 0 the preview starts at the next round of the event loop, so tests count rounds.
    void setDelayMs(int ms);

    void showFieldError(QWidget *field, const QString &text);
    // The field marked last looks and reads as before.
    void clearFieldError();

private:
    QTimer *m_timer;
    QPointer<QWidget> m_errorField;
    QString m_savedToolTip;
    QString m_savedStyleSheet;
};

} // namespace corvane
