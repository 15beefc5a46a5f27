// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TitleBar.h"

#include "board/Fonts.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr int IconSize = 20;

// Qt picks a window's frame when the window is shown. A window shown but never
// painted tells, and never appears: the compositor maps nothing without a
// buffer. Compositors that offer to draw frames themselves are still being
// asked at that point, so no frame shows here and Qt's stays.
bool QtDrawsFrames()
{
    static const bool draws = [] {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return false;
        QWindow probe;
        probe.show();
        return !probe.frameMargins().isNull();
    }();
    return draws;
}

QToolButton* TitleButton(QWidget& bar, QStyle::StandardPixmap glyph, const QString& name)
{
    auto* button = new QToolButton(&bar);
    button->setIcon(bar.style()->standardIcon(glyph, nullptr, &bar));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(24, 24);
    button->setToolTip(name);
    button->setAccessibleName(name);
    return button;
}

}  // namespace

TTitleBar::TTitleBar(QWidget& window)
    : QWidget(&window)
{
    setObjectName(QStringLiteral("TitleBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 0, 3, 0);
    layout->setSpacing(2);

    auto* icon = new QLabel(this);
    icon->setPixmap(window.windowIcon().pixmap(IconSize));
    connect(&window, &QWidget::windowIconChanged, icon,
            [icon](const QIcon& changed) { icon->setPixmap(changed.pixmap(IconSize)); });
    layout->addWidget(icon);

    auto* caption = new QLabel(window.windowTitle(), this);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setFont(SansFont(10, true));
    caption->setAlignment(Qt::AlignCenter);
    connect(&window, &QWidget::windowTitleChanged, caption, &QLabel::setText);
    layout->addWidget(caption, 1);

    if (window.windowFlags() & Qt::WindowMinimizeButtonHint) {
        QToolButton* minimise = TitleButton(*this, QStyle::SP_TitleBarMinButton, QStringLiteral("Minimizar"));
        connect(minimise, &QToolButton::clicked, &window, &QWidget::showMinimized);
        layout->addWidget(minimise);
    }
    QToolButton* close = TitleButton(*this, QStyle::SP_TitleBarCloseButton, QStringLiteral("Cerrar"));
    connect(close, &QToolButton::clicked, &window, &QWidget::close);
    layout->addWidget(close);
}

void TTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window).darker(112));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void TTitleBar::mousePressEvent(QMouseEvent* event)
{
    // Dragging the bar has the compositor move the window.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

void TTitleBar::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void UseOwnTitleBarWhereNeeded(QWidget& window)
{
    if (!QtDrawsFrames() || window.findChild<TTitleBar*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    const QSize client = window.size();
    for (QWidget* control : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!control->isWindow())
            control->move(control->pos() + QPoint(0, TTitleBar::Height));
    // The bar reads the window's buttons before they go with the frame.
    auto* bar = new TTitleBar(window);
    bar->setGeometry(0, 0, client.width(), TTitleBar::Height);
    // Any customising hint left beside it would make Qt drop the frameless one.
    window.setWindowFlags(window.windowType() | Qt::FramelessWindowHint);
    window.setFixedSize(client.grownBy({0, TTitleBar::Height, 0, 0}));
}
