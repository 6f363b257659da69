#pragma once

#include "Prompter.h"

#include <QFileInfo>
#include <QStringList>

namespace corvane::test {

// Records every message and shell action; answers questions and dialogs from a script.
class FakePrompter final : public Prompter
{
public:
    QList<UserMessage> messages;
    QStringList opened;
    QStringList propertiesShown;
    QStringList foldersShown;
    bool answerYes = true;
    QString fileName;
    QColor colorAnswer; // invalid: the colour dialog is cancelled
    QStringList dialogTitles;
    // What the last save dialog was opened with.
    QString saveInitialPath;
    QString saveFilter;
    // False: every shell action fails, as on a desktop with no program for the item.
    bool shellActionsWork = true;

    void showMessage(QWidget *, const UserMessage &message) override { messages.append(message); }
    QStringList questions;
    bool askYesNo(QWidget *, const QString &question) override
    {
        questions.append(question);
        return answerYes;
    }
    QStringList goOnButtons;
    bool askToGoOn(QWidget *, const QString &question, const QString &goOn) override
    {
        questions.append(question);
        goOnButtons.append(goOn);
        return answerYes;
    }
    // Like the real dialog, a name without an extension gets the default suffix.
    QString saveFileName(QWidget *, const QString &, const QString &initialPath,
                         const QString &filter, const QString &defaultSuffix) override
    {
        saveInitialPath = initialPath;
        saveFilter = filter;
        if (fileName.isEmpty() || defaultSuffix.isEmpty() || QFileInfo(fileName).suffix() != "")
            return fileName;
        return fileName + "." + defaultSuffix;
    }
    QString openFileName(QWidget *, const QString &title, const QString &, const QString &) override
    {
        dialogTitles.append(title);
        return fileName;
    }
    QString existingFolder(QWidget *, const QString &title, const QString &) override
    {
        dialogTitles.append(title);
        return fileName;
    }
    QColor color(QWidget *, const QColor &) override { return colorAnswer; }
    bool openItem(const QString &path) override
    {
        opened.append(path);
        return shellActionsWork;
    }
    bool openUrl(const QString &url) override
    {
        opened.append(url);
        return shellActionsWork;
    }
    bool showItemProperties(QWidget *, const QString &path) override
    {
        propertiesShown.append(path);
        return shellActionsWork;
    }
    bool showContainingFolder(const QString &path) override
    {
        foldersShown.append(path);
        return shellActionsWork;
    }
};

} // namespace corvane::test
