#include "PrivateStateHome.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Qt's locale, MIME and file services want an application object.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    corvane::test::PrivateStateHome::installForEveryTest();
    return RUN_ALL_TESTS();
}
