#pragma once

#include <QList>

#include <functional>

class QObject;
class QWidget;

namespace corvane {

// Calls onEdit whenever the user changes an input control below root (typing, choosing from a
// list, ticking, picking a date), except inside the widgets of skip. Programmatic fills of
// text boxes and lists do not count; a text box's spinner and the plain-text fields do, as the
// user's own edits.
void watchEdits(QWidget *root, const QList<QWidget *> &skip, QObject *context,
                const std::function<void()> &onEdit);

} // namespace corvane
