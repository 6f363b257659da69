#pragma once

#include <csignal>
#include <iterator>

namespace corvane::cli {

// While it lives, Ctrl-C, a hang-up or a termination request only sets a flag, so that a long
// run of renames stops between two renames and still reports, and journals, what it has done.
// The previous handlers come back when it ends. One at a time.
class InterruptWatch
{
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch &) = delete;
    InterruptWatch &operator=(const InterruptWatch &) = delete;

    bool interrupted() const;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction m_previous[std::size(kSignals)] = {};
};

} // namespace corvane::cli
