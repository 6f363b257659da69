#pragma once

#include "engine/InputRules.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace corvane {

// Writes only a changed text, so the field keeps its cursor and undo history otherwise.
void setTextIfChanged(QLineEdit *field, const QString &text);
// Fills a list of choices that core names in English: each shows in the user's language and
// keeps its English name, which the parameters, recipes and settings hold.
void addChoices(QComboBox *combo, const QStringList &choices);
// The English name of the selected choice (the text of a list filled otherwise).
QString choiceOf(const QComboBox *combo);
// Selects the item with the choice's English name or text; a text the list lacks leaves the
// selection alone.
void selectText(QComboBox *combo, const QString &text);
// A greyed field has the grey background of an unused input; otherwise the normal one.
void setGreyed(QWidget *field, bool greyed);

// Selects a field's whole text whenever it receives the focus, so typing replaces it.
void selectAllOnFocus(QWidget *field);

// One button per field of an ID3 mask ("cmdID3Tag(0)"...), perRow to a row of layout, each
// calling insert with its field; the buttons in tab order.
QList<QWidget *> addMaskFieldButtons(QWidget *frame, QGridLayout *layout, int perRow,
                                     const std::function<void(const QString &)> &insert);

} // namespace corvane
