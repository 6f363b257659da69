#pragma once

#include "engine/MethodTab.h"

#include <QWidget>

namespace corvane {

class UpDownControl;
struct MethodParameters;

// The page of one rename method on the tab strip: it turns its controls into the method's part
// of the parameter record and back, and keeps the couplings between its controls (greyed
// fields, captions that follow an option). Its controls are its own; others find them by
// objectName or through the page's accessors.
class MethodPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Writes what the controls hold into the method's fields of the record.
    virtual void read(MethodParameters &parameters) const = 0;
    // Shows the method's fields of the record.
    virtual void fill(const MethodParameters &parameters) = 0;
    // Writes back the fields that validation corrected; most methods correct none.
    virtual void applyCorrections(const MethodParameters &corrected);

protected:
    // Gives the page's text fields the input rules and length limits that the method's
    // description gives them as the controls stand; again whenever a control that decides a
    // rule changes (the kind of sequence, a regular expression, the padding mask).
    void applyFieldRules(MethodTab tab);
    // The range the description gives the up-down control beside a number field.
    static void setUpDownRange(UpDownControl *upDown, MethodTab tab, const char *objectName);
};

} // namespace corvane
