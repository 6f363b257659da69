#pragma once

#include <vector>

namespace corvane {

struct RenameCheckResult;

// One rename as Apply makes it: a record's whole rename, or one half of a rename through a
// temporary name (which breaks a cycle such as a swap).
struct PlannedStep
{
    enum class Kind { Whole, ToTemporary, FromTemporary };
    int record = 0;
    Kind kind = Kind::Whole;
};

// The order in which to make a checked batch of renames so that each name is free when its
// turn comes: a record that takes another's current name waits until that one has moved (a
// chain runs from its end), and each cycle goes through a temporary name. Records the check
// found faults in come last, in their order (Apply fails them without trying). Otherwise records
// keep their order.
std::vector<PlannedStep> orderRenames(const RenameCheckResult &check);

} // namespace corvane
