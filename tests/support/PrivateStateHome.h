#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace corvane::test {

// Points XDG_STATE_HOME into a fresh folder for each test, so that the history every apply and
// tag write keeps goes there and not into the user's own, and no test sees the batches of
// another, whichever order the tests run in and whether they share one process or not. Between
// tests (and after the last) it points into a folder of the whole program.
class PrivateStateHome final : public ::testing::EmptyTestEventListener
{
public:
    // Gives every test of the program its own state folder.
    static void installForEveryTest()
    {
        ::testing::UnitTest::GetInstance()->listeners().Append(new PrivateStateHome);
    }

    PrivateStateHome() { qputenv("XDG_STATE_HOME", m_programDir.path().toUtf8()); }

    void OnTestStart(const ::testing::TestInfo &) override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        qputenv("XDG_STATE_HOME", m_dir->path().toUtf8());
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        qputenv("XDG_STATE_HOME", m_programDir.path().toUtf8());
        m_dir.reset();
    }

private:
    QTemporaryDir m_programDir;
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace corvane::test
