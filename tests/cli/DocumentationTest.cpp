#include "CommandParser.h"
#include "CommandTable.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The man page and the user guide describe every option of every command and every word a
// choice takes. The options are read from the commands themselves (the one command table), so a
// new option that the documents miss fails here.

using namespace corvane::cli;

namespace {

QString readDocument(const char *relative)
{
    QFile file(QStringLiteral(CORVANE_SOURCE_DIR "/") + QLatin1String(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    return QString::fromUtf8(file.readAll());
}

// The words of a man page with its markup gone ("\-", "\fB"), so "--name" and a choice's word
// are found as a reader sees them; markup between two words still parts them.
QString manText(QString text)
{
    static const QRegularExpression fonts(QStringLiteral(R"(\\f[BIRP])"));
    text.replace(QLatin1String("\\-"), QLatin1String("-"));
    text.replace(fonts, QStringLiteral(" "));
    return text;
}

// The same for the guide: its tags and entities.
QString htmlText(QString text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    text.replace(tags, QStringLiteral(" "));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return text;
}

bool mentions(const QString &text, const QString &word)
{
    const QRegularExpression whole(QStringLiteral("(^|[^\\w-])") +
                                   QRegularExpression::escape(word) +
                                   QStringLiteral("($|[^\\w-])"));
    return whole.match(text).hasMatch();
}

} // namespace

TEST(DocumentationTest, TheManPageAndTheGuideDescribeEveryOptionAndChoice)
{
    const QString manPage = manText(readDocument("docs/corvane-cli.1"));
    const QString guide = htmlText(readDocument("docs/help/help.html"));
    for (const CommandEntry *entry : commandTable()) {
        const CommandParser parser(*entry);
        const std::string command = QString::fromUtf16(entry->name).toStdString();
        for (const CommandOption &option : parser.optionList()) {
            for (const QString &name : option.names) {
                if (name.size() < 2 || name == QLatin1String("help") ||
                    name == QLatin1String("help-all"))
                    continue; // a short alias, or what every program takes
                const QString typed = QStringLiteral("--") + name;
                EXPECT_TRUE(mentions(manPage, typed))
                    << "corvane-cli.1: " << command << " " << typed.toStdString();
                EXPECT_TRUE(mentions(guide, typed))
                    << "help.html: " << command << " " << typed.toStdString();
                // "size:desc" is the word "size" with the man page's ":desc".
                for (const QString &choice : option.choices)
                    EXPECT_TRUE(mentions(manPage, choice.section(u':', 0, 0)))
                        << "corvane-cli.1: " << command << " " << typed.toStdString() << " "
                        << choice.toStdString();
            }
        }
    }
}
