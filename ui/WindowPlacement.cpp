// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// Between the main window and the one beside it, in pixels.
constexpr int Gap = 8;

// at moved as little as needed for the window to lie inside room, or its
// top-left part where room is smaller than the window.
QPoint Inside(QPoint at, const QSize& size, const QRect& room)
{
    const int x = std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width()));
    const int y = std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height()));
    return {x, y};
}

qint64 Covered(const QRect& window, const QRect& main)
{
    const QRect both = window & main;
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// The window on one side of main, both moved inside room as little as needed;
// nullopt when room cannot hold them side by side that way.
std::optional<TPlacement> Side(int side, const QRect& main, const QSize& size, const QRect& room, int gap)
{
    const bool across = side < 2;  // right or left, else below or above
    const int needed = across ? main.width() + gap + size.width() : main.height() + gap + size.height();
    if (needed > (across ? room.width() : room.height()))
        return std::nullopt;
    // The pair as one block, moved inside room, main in it where it was.
    const QSize pair = across ? QSize(needed, std::max(main.height(), size.height()))
                              : QSize(std::max(main.width(), size.width()), needed);
    const QPoint mainInPair = side == 1   ? QPoint(size.width() + gap, 0)
                              : side == 3 ? QPoint(0, size.height() + gap)
                                          : QPoint(0, 0);
    const QPoint pairAt = Inside(main.topLeft() - mainInPair, pair, room);
    const QPoint mainAt
        = across ? QPoint(pairAt.x() + mainInPair.x(), main.top()) : QPoint(main.left(), pairAt.y() + mainInPair.y());
    const QPoint besideAt = side == 0   ? QPoint(mainAt.x() + main.width() + gap, mainAt.y())
                            : side == 1 ? QPoint(pairAt.x(), mainAt.y())
                            : side == 2 ? QPoint(mainAt.x(), mainAt.y() + main.height() + gap)
                                        : QPoint(mainAt.x(), pairAt.y());
    return TPlacement{Inside(mainAt, main.size(), room), Inside(besideAt, size, room), size};
}

// The side where the window, made smaller but no smaller than least, shows
// most of itself beside main; nullopt when least fits on no side.
std::optional<TPlacement> Shrunk(const QRect& main, const QSize& size, const QSize& least, const QRect& room, int gap)
{
    std::optional<TPlacement> best;
    qint64 mostShown = 0;
    int leastMove = 0;
    for (int side = 0; side < 4; ++side) {
        const bool across = side < 2;
        const QSize fitted = across ? QSize(std::min(size.width(), room.width() - main.width() - gap), size.height())
                                    : QSize(size.width(), std::min(size.height(), room.height() - main.height() - gap));
        if (fitted.width() < least.width() || fitted.height() < least.height())
            continue;
        const std::optional<TPlacement> placed = Side(side, main, fitted, room, gap);
        if (!placed)
            continue;
        const qint64 shown = qint64(fitted.width()) * fitted.height();
        const int move = std::abs(placed->Main.x() - main.x()) + std::abs(placed->Main.y() - main.y());
        if (!best || shown > mostShown || (shown == mostShown && move < leastMove)) {
            best = placed;
            mostShown = shown;
            leastMove = move;
        }
    }
    return best;
}

void Place(QWidget& main, QWidget& window, const QSize& frame)
{
    const QScreen* desktop = main.screen();
    if (desktop == nullptr)
        return;
    const TPlacement placed = PlaceBeside(main.frameGeometry(), window.sizeHint() + frame,
                                          window.minimumSizeHint() + frame, desktop->availableGeometry(), Gap);
    main.move(placed.Main);
    window.resize(placed.Size - frame);
    window.move(placed.Beside);
}

QSize FrameOf(const QWidget& window) { return window.frameGeometry().size() - window.size(); }

// Until the window manager has framed a window, its frame is a guess: a
// resizable window may have a wider frame than the main window's. Once the
// window's own frame is known and differs, the window is placed again by it,
// once; the watch ends when the window is hidden.
class TFrameWatch : public QObject {
public:
    TFrameWatch(QWidget& main, QWidget& window, const QSize& assumed)
        : QObject(&window)
        , main(main)
        , window(window)
        , assumed(assumed)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            deleteLater();
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && !placedAgain
                   && window.isVisible() && FrameOf(window) != assumed && !FrameOf(window).isNull()) {
            placedAgain = true;
            Place(main, window, FrameOf(window));
        }
        return false;
    }

private:
    QWidget& main;
    QWidget& window;
    QSize assumed;
    bool placedAgain = false;
};

}  // namespace

TPlacement PlaceBeside(const QRect& main, const QSize& wanted, const QSize& least, const QRect& room, int gap)
{
    const QSize size = wanted.boundedTo(room.size());
    std::optional<TPlacement> best;
    int leastMove = 0;
    for (int side = 0; side < 4; ++side) {
        const std::optional<TPlacement> placed = Side(side, main, size, room, gap);
        if (!placed)
            continue;
        const int move = std::abs(placed->Main.x() - main.x()) + std::abs(placed->Main.y() - main.y());
        if (move == 0)
            return *placed;
        if (!best || move < leastMove) {
            best = placed;
            leastMove = move;
        }
    }
    if (best)
        return *best;
    if (const std::optional<TPlacement> shrunk = Shrunk(main, size, least, room, gap))
        return *shrunk;

    const QPoint sides[] = {
        {main.right() + 1 + gap, main.top()},
        {main.left() - gap - size.width(), main.top()},
        {main.left(), main.bottom() + 1 + gap},
        {main.left(), main.top() - gap - size.height()},
    };
    TPlacement coveringLeast{main.topLeft(), {}, size};
    qint64 leastCovered = -1;
    for (const QPoint& side : sides) {
        const QPoint at = Inside(side, size, room);
        const qint64 covered = Covered(QRect(at, size), main);
        if (leastCovered < 0 || covered < leastCovered) {
            coveringLeast.Beside = at;
            leastCovered = covered;
        }
    }
    return coveringLeast;
}

void OpenBesideWindow(QWidget& main, QWidget& window)
{
    // A window framed before keeps its frame; else it is taken to be like main's.
    QSize frame = FrameOf(window);
    if (frame.isNull()) {
        frame = FrameOf(main);
        new TFrameWatch(main, window, frame);
    }
    Place(main, window, frame);
}
