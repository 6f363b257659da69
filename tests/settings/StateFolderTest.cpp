#include "settings/StateFolder.h"

#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Sets XDG_STATE_HOME (or unsets it) for the test's lifetime, restoring what was there.
class StateHome
{
public:
    explicit StateHome(const QByteArray *value) : m_saved(qgetenv("XDG_STATE_HOME"))
    {
        if (value)
            qputenv("XDG_STATE_HOME", *value);
        else
            qunsetenv("XDG_STATE_HOME");
    }
    ~StateHome() { qputenv("XDG_STATE_HOME", m_saved); }

private:
    QByteArray m_saved;
};

} // namespace

TEST(StateFolder, FollowsXdgStateHomeAndFallsBackToTheHomeFolder)
{
    const QString fallback = QDir::homePath() + QStringLiteral("/.local/state/corvane");
    const QByteArray absolute("/var/tmp/state/");
    const QByteArray empty;
    const QByteArray relative("state");
    const struct
    {
        const QByteArray *value;
        QString expected;
    } cases[] = {
        {&absolute, QStringLiteral("/var/tmp/state/corvane")},
        {nullptr, fallback},
        {&empty, fallback},
        {&relative, fallback}, // a relative path is ignored, as the XDG rules say
    };
    for (const auto &c : cases) {
        const StateHome home(c.value);
        EXPECT_EQ(corvane::userStateFolder(), c.expected)
            << (c.value ? c.value->constData() : "(unset)");
    }
}

TEST(StateFolder, IsCreatedOnlyOnRequestAndPrivate)
{
    corvane::test::TempFolder temp;
    const QByteArray home = temp.filePath("state").toUtf8();
    const StateHome state(&home);
    const QString folder = corvane::userStateFolder();
    EXPECT_FALSE(QDir(folder).exists());

    ASSERT_TRUE(corvane::makeUserStateFolder(folder));
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(QFile::permissions(folder) & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_TRUE(corvane::makeUserStateFolder(folder)); // an existing folder is fine
}
