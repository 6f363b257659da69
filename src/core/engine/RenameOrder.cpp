#include "engine/RenameOrder.h"

#include "engine/RenameCheck.h"

#include <cstdint>

namespace corvane {

std::vector<PlannedStep> orderRenames(const RenameCheckResult &check)
{
    const size_t n = check.problems.size();
    std::vector<PlannedStep> steps;
    steps.reserve(n);
    enum : std::uint8_t { Unplanned, OnPath, Planned };
    std::vector<std::uint8_t> state(n, Unplanned);
    std::vector<int> path;

    auto isClean = [&](int i) { return !check.problems[size_t(i)].hasError(); };

    for (size_t start = 0; start < n; ++start) {
        if (state[start] != Unplanned || !isClean(int(start)))
            continue;
        // Follow the names this record waits for until one is free, or the walk meets itself.
        path.clear();
        int at = int(start);
        int cycleStart = -1;
        while (true) {
            state[size_t(at)] = OnPath;
            path.push_back(at);
            const int next = check.waitsFor[size_t(at)];
            if (next < 0 || state[size_t(next)] == Planned || !isClean(next))
                break;
            if (state[size_t(next)] == OnPath) {
                cycleStart = next;
                break;
            }
            at = next;
        }
        if (cycleStart < 0) {
            for (auto it = path.rbegin(); it != path.rend(); ++it) {
                steps.push_back({*it, PlannedStep::Kind::Whole});
                state[size_t(*it)] = Planned;
            }
            continue;
        }
        // path: [tail..., cycleStart, c1, ..., ck], where ck waits for cycleStart. Moving
        // cycleStart aside frees its name for ck, then each one frees the name the one before
        // it waits for, and cycleStart takes c1's old name last; the tail then follows.
        size_t first = 0;
        while (path[first] != cycleStart)
            ++first;
        steps.push_back({cycleStart, PlannedStep::Kind::ToTemporary});
        for (size_t k = path.size() - 1; k > first; --k) {
            steps.push_back({path[k], PlannedStep::Kind::Whole});
            state[size_t(path[k])] = Planned;
        }
        steps.push_back({cycleStart, PlannedStep::Kind::FromTemporary});
        state[size_t(cycleStart)] = Planned;
        for (size_t k = first; k-- > 0;) {
            steps.push_back({path[k], PlannedStep::Kind::Whole});
            state[size_t(path[k])] = Planned;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (state[i] != Planned)
            steps.push_back({int(i), PlannedStep::Kind::Whole});
    }
    return steps;
}

} // namespace corvane
