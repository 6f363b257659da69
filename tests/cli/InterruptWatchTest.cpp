#include "InterruptWatch.h"

#include <gtest/gtest.h>

#include <csignal>

using corvane::cli::InterruptWatch;

namespace {

volatile std::sig_atomic_t g_ownHandlerCalls = 0;

extern "C" void ownHandler(int)
{
    g_ownHandlerCalls = g_ownHandlerCalls + 1;
}

} // namespace

TEST(InterruptWatch, EachStopSignalIsNotedAndTheHandlerBeforeComesBack)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        struct sigaction own = {};
        own.sa_handler = ownHandler;
        sigemptyset(&own.sa_mask);
        struct sigaction before = {};
        ASSERT_EQ(::sigaction(signal, &own, &before), 0);
        g_ownHandlerCalls = 0;
        {
            const InterruptWatch watch;
            EXPECT_FALSE(watch.interrupted());
            // raise() returns once the handler has run in this thread.
            ASSERT_EQ(::raise(signal), 0);
            EXPECT_TRUE(watch.interrupted());
            EXPECT_EQ(g_ownHandlerCalls, 0);
        }
        ASSERT_EQ(::raise(signal), 0);
        EXPECT_EQ(g_ownHandlerCalls, 1);
        // A new watch starts without the old interrupt.
        EXPECT_FALSE(InterruptWatch().interrupted());
        ::sigaction(signal, &before, nullptr);
    }
}
