// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview on a 1024 x 768 screen: its whole toolbar shows, print
// button included, and the window stays on the screen.
#include "tests/ui/MainWindowFixture.h"

#include <QAction>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace {

using PrintPreviewTest = MainWindowTest;

TEST_F(PrintPreviewTest, ShowsItsWholeToolbarOnASmallScreen)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768)) << "the test's screen";
    DrawThreeNodeChain();
    OnNextModal([](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        ASSERT_NE(preview, nullptr) << "no print preview";
        const QRect room = preview->screen()->availableGeometry();
        EXPECT_TRUE(room.contains(preview->frameGeometry())) << "off the screen";
        EXPECT_GT(preview->width(), 682) << "the width Qt gives it, too narrow";
        auto* toolbar = preview->findChild<QToolBar*>();
        ASSERT_NE(toolbar, nullptr);
        // Every button in the bar itself, none left to the "»" menu.
        for (QAction* action : toolbar->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QWidget* button = toolbar->widgetForAction(action);
            ASSERT_NE(button, nullptr) << action->text().toStdString();
            EXPECT_TRUE(button->isVisible()) << action->text().toStdString();
            EXPECT_TRUE(toolbar->rect().contains(button->geometry())) << action->text().toStdString();
        }
        const auto* more = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_TRUE(more == nullptr || !more->isVisible()) << "\"»\" shows";
        preview->reject();
    });
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ASSERT_TRUE(ModalWasAnswered());
}

}  // namespace
