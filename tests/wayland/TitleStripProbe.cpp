// SPDX-License-Identifier: GPL-3.0-or-later
// Prints "X Y WIDTH HEIGHT BOXES DIGEST TIP" for the largest window on the
// screen, BOXES counting the hollow boxes among the buttons at the right of its
// title bar and DIGEST summing up its pixels, so that two equal lines in a row
// tell a window that has stopped changing; TIP is 1 while a tooltip shows
// anywhere, the sign that the pointer hovers where the program has seen it.
//   nodalia_title_strip_probe RRGGBB   (the desktop's background colour)
#include "tests/wayland/ScreenShapes.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int TitleHeight = 30;
constexpr int ButtonsWidth = 100;
// Qt's tooltip background, and how much of it a one-word tooltip shows.
constexpr QRgb TooltipBase = 0xffffffdc;
constexpr int TooltipArea = 200;

QByteArray Digest(const QImage& screen, const QRect& window)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = window.top(); y <= window.bottom(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(screen.constScanLine(y)) + window.left() * 4,
                                    window.width() * 4));
    return hash.result().toHex().left(16);
}

bool TooltipShown(const QImage& screen)
{
    int area = 0;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        area += int(std::count(row, row + screen.width(), TooltipBase));
    }
    return area >= TooltipArea;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    bool ok = false;
    const QRgb background = argc == 2 ? QByteArray(argv[1]).toUInt(&ok, 16) | 0xff000000u : 0;
    if (!ok) {
        std::fprintf(stderr, "usage: %s RRGGBB\n", argv[0]);
        return 2;
    }
    const QImage screen
        = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect window = LargestWindow(screen, background);
    if (window.isEmpty()) {
        std::printf("0 0 0 0 0 - %d\n", int(TooltipShown(screen)));
        return 0;
    }
    const QRect buttons(window.right() + 1 - ButtonsWidth, window.top(), ButtonsWidth, TitleHeight);
    std::printf("%d %d %d %d %d %s %d\n", window.x(), window.y(), window.width(), window.height(),
                HollowBoxes(screen, buttons), Digest(screen, window).constData(), int(TooltipShown(screen)));
    return 0;
}
