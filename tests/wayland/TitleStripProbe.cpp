// SPDX-License-Identifier: GPL-3.0-or-later
// Prints "X Y WIDTH HEIGHT BOXES" for the largest window on the screen, BOXES
// counting the hollow boxes among the buttons at the right of its title bar.
// The screen's top-left pixel is taken for the background.
#include "ScreenShapes.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

namespace {

constexpr int TitleHeight = 30;
constexpr int ButtonsWidth = 100;

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QImage screen
        = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect window = LargestWindow(screen, screen.pixel(0, 0));
    const QRect buttons(window.right() + 1 - ButtonsWidth, window.top(), ButtonsWidth, TitleHeight);
    std::printf("%d %d %d %d %d\n", window.x(), window.y(), window.width(), window.height(),
                HollowBoxes(screen, buttons));
    return 0;
}
