#pragma once

#include "common/Messages.h"

#include <QColor>
#include <QString>

class QWidget;

namespace corvane {

// Everything the window asks of the user or the desktop beyond its own controls: message
// boxes, the common dialogs and the shell actions. Widget tests replace it with a script.
class Prompter
{
public:
    virtual ~Prompter() = default;

    virtual void showMessage(QWidget *parent, const UserMessage &message) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &question) = 0;
    // A warning with a button that goes on (its caption given) and Cancel, the default; true
    // to go on.
    virtual bool askToGoOn(QWidget *parent, const QString &question, const QString &goOn) = 0;
    // "" when the user cancels. filter is Qt's form: "Text Files (*.txt);;All Files (*)". A
    // name typed without an extension gets defaultSuffix before the dialog asks whether to
    // replace an existing file.
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &initialPath,
                                 const QString &filter, const QString &defaultSuffix = {}) = 0;
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &initialPath,
                                 const QString &filter) = 0;
    virtual QString existingFolder(QWidget *parent, const QString &title,
                                   const QString &initialFolder) = 0;
    // An invalid colour when the user cancels.
    virtual QColor color(QWidget *parent, const QColor &initial) = 0;

    // Shell actions: failures are not reported to the user.
    virtual bool openItem(const QString &path) = 0;
    virtual bool openUrl(const QString &url) = 0;
    virtual bool showItemProperties(QWidget *parent, const QString &path) = 0;
    virtual bool showContainingFolder(const QString &path) = 0;
};

// The real dialogs and the desktop's file manager.
class DesktopPrompter final : public Prompter
{
public:
    void showMessage(QWidget *parent, const UserMessage &message) override;
    bool askYesNo(QWidget *parent, const QString &question) override;
    bool askToGoOn(QWidget *parent, const QString &question, const QString &goOn) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &initialPath,
                         const QString &filter, const QString &defaultSuffix) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &initialPath,
                         const QString &filter) override;
    QString existingFolder(QWidget *parent, const QString &title,
                           const QString &initialFolder) override;
    QColor color(QWidget *parent, const QColor &initial) override;

    bool openItem(const QString &path) override;
    bool openUrl(const QString &url) override;
    bool showItemProperties(QWidget *parent, const QString &path) override;
    bool showContainingFolder(const QString &path) override;
};

} // namespace corvane
