#pragma once

#include <QString>

namespace corvane {

// The program's title, used as the caption of every message box.
inline QString programTitle()
{
    return QStringLiteral("Corvane 2005");
}

// Failure messages are a fixed text, a blank line and the description of what went wrong.
inline QString failureMessage(const QString &head, const QString &description)
{
    return head + QStringLiteral("\r\n\r\n") + description;
}

// How a front end should present a message box.
// Information for guidance and results, Warning for what went wrong but can be put right or
// worked around, Critical for a failure.
enum class MessageIcon { Information, Warning, Critical };

struct UserMessage
{
    QString text;
    MessageIcon icon = MessageIcon::Information;
};

} // namespace corvane
