#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace corvane::test;

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

// The messages of a .ts file, each with its context.
std::vector<Message> messagesOf(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            messages.push_back({context, {}, {}, true});
        else if (xml.name() == u"source" && !messages.empty())
            messages.back().source = xml.readElementText();
        else if (xml.name() == u"translation" && !messages.empty()) {
            messages.back().finished = xml.attributes().value("type").isEmpty();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QStringList placeholdersOf(const QString &text)
{
    static const QRegularExpression placeholder("%[1-9]");
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// An "&" that marks an accelerator ("&&" is a plain ampersand).
bool hasAccelerator(const QString &text)
{
    static const QRegularExpression accelerator("&[^&\\s]");
    return QString(text).replace("&&", "").contains(accelerator);
}

} // namespace

// Every text of the sources, as lupdate finds it today, has a finished German translation that
// keeps the text's placeholders and, where the text has one, an accelerator.
TEST(Translations, EveryTextOfTheSourcesHasAFinishedGermanTranslation)
{
    TempFolder folder;
    const QString ts = folder.filePath("corvane_de.ts");
    ASSERT_TRUE(QFile::copy(CORVANE_SOURCE_DIR "/translations/corvane_de.ts", ts));
    QProcess lupdate;
    lupdate.setWorkingDirectory(CORVANE_SOURCE_DIR);
    lupdate.start(CORVANE_LUPDATE,
                  {"-silent", "-locations", "none", "-no-obsolete", "src", "-ts", ts});
    ASSERT_TRUE(lupdate.waitForFinished(-1));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const std::vector<Message> messages = messagesOf(ts);
    EXPECT_GT(messages.size(), 300u);
    for (const Message &message : messages) {
        const std::string where = (message.context + " | " + message.source).toStdString();
        EXPECT_TRUE(message.finished && !message.translation.isEmpty())
            << "no finished translation: " << where;
        if (!message.finished)
            continue;
        EXPECT_EQ(placeholdersOf(message.translation), placeholdersOf(message.source)) << where;
        EXPECT_EQ(hasAccelerator(message.translation), hasAccelerator(message.source)) << where;
    }
}
