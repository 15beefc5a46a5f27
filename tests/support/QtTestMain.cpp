// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest entry for tests that need a Qt application object. Without a
// display, Qt's offscreen platform stands in. With NODALIA_TEST_SPANISH the
// application speaks Spanish as the program makes it, whatever the locale.
#include <gtest/gtest.h>

#ifdef NODALIA_TEST_SPANISH
#include "cli/QtTexts.h"
#endif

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
#ifdef NODALIA_TEST_SPANISH
    UseSpanishLocale();
#endif
    TestApplication app(argc, argv);
#ifdef NODALIA_TEST_SPANISH
    const TQtSpanish qtTexts;
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
