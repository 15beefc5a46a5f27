// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest entry for tests that need a Qt application object. Without a
// display, Qt's offscreen platform stands in.
#include <gtest/gtest.h>

#ifdef NODALIA_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
