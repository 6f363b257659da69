#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

namespace corvane::test {

// A window's control by its objectName, as the user's tools and the tests know it.
template <typename T> T *child(const QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QLatin1String(name));
    if (!found)
        ADD_FAILURE() << "no control named " << name;
    return found;
}

} // namespace corvane::test
