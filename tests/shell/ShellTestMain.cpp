#include "PrivateStateHome.h"

#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need a full application object; they run on the offscreen platform.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) runs without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    corvane::test::PrivateStateHome::installForEveryTest();
    return RUN_ALL_TESTS();
}
