#pragma once

#include <QString>

#include <functional>

namespace corvane::test {

struct ChildResult
{
    bool ran = false; // the child dropped its privileges and finished
    QString text;     // what the body returned
};

// Runs body in a forked child that has given up root (tests run as root, and root ignores
// permission bits), and hands back the text the body returned.
ChildResult runUnprivileged(const std::function<QString()> &body);

} // namespace corvane::test
