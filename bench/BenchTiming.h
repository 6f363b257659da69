#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// The clock and the figure the benchmarks share.
namespace bench {

using Timer = std::chrono::steady_clock;

inline double seconds(Timer::time_point from)
{
    return std::chrono::duration<double>(Timer::now() - from).count();
}

// The middle figure of the rounds (the upper of the two middle ones for an even count): a round
// disturbed by the rest of the machine does not move it.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace bench
