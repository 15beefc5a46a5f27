// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ControlLooks.h"

#include "board/Fonts.h"
#include "board/ResourceImage.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// Builds and dresses the window's small controls: buttons, separator lines, number panels and
// captions. Decorate does the shared work for any button, and CommandButton merely creates a push
// button and passes it on. The parent given to each builder owns the widget returned, and
// ShowPanelValue later updates a panel together with the words a screen reader hears.
void Decorate(QAbstractButton* button, const char* name, const QRect& geometry, const TButtonLook& look)
{
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // Reached with Tab; a click leaves the keyboard focus where it was, on
    // the board say.
    button->setFocusPolicy(Qt::TabFocus);
    if (!look.glyph.isEmpty()) {
        // With its doubled glyph beside it, for any screen the window may be
        // on, not only the one it started on.
        const QPixmap glyph = QPixmap::fromImage(ReadResourceImage(look.glyph, "PNG"));
        QImage doubled = ReadResourceImage(QString(look.glyph).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")), "PNG");
        // Must be set before the pixmap is made: at ratio 2 a 40 pixel image counts as 20, the
        // same size as the plain glyph.
        doubled.setDevicePixelRatio(2);
        QIcon icon(glyph);
        icon.addPixmap(QPixmap::fromImage(doubled));
        button->setIcon(icon);
        button->setIconSize(glyph.size());
    }
    button->setText(look.caption);
    // A glyph says nothing to a screen reader; the hint does.
    if (look.caption.isEmpty())
        button->setAccessibleName(look.hint);
    // Has to follow setText, which resets the shortcut to the text's mnemonic; with no key given,
    // that mnemonic stays.
    if (!look.key.isEmpty())
        button->setShortcut(look.key);
    if (!look.hint.isEmpty()) {
        const QString key = look.key.toString(QKeySequence::NativeText);
        // A hint "Abrir" with Ctrl+O reads "Abrir (Ctrl+O)"; without a key, the hint stands alone.
        button->setToolTip(key.isEmpty() ? look.hint : QStringLiteral("%1 (%2)").arg(look.hint, key));
        button->setToolTipDuration(HintHidePause);
    }
}

QPushButton* CommandButton(QWidget* parent, const char* name, const QRect& geometry, const TButtonLook& look)
{
    auto* button = new QPushButton(parent);
    Decorate(button, name, geometry, look);
    return button;
}

QFrame* Separator(QWidget* parent, int x, QFrame::Shadow shadow)
{
    // A plain QFrame on purpose of its role: RoleFor in ui/AccessibleRoles.cpp matches that exact
    // class and reports its vertical line as a separator.
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(shadow);
    line->setGeometry(x, 4, 3, 26);
    return line;
}

QLabel* NumberPanel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(SansFont(10, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QLabel* Caption(QWidget* parent, const QString& text, QPoint at)
{
    auto* label = new QLabel(text, parent);
    label->move(at);
    // Sizes the label to its text, as no layout or geometry does it here.
    label->adjustSize();
    return label;
}


void ShowPanelValue(QLabel* panel, const QString& value)
{
    panel->setText(value);
    // The description serves as the panel's title and must be set beforehand: with "Coste", the
    // value 12 is heard as "Coste: 12" and an empty one as "Coste: ninguno".
    panel->setAccessibleName(QStringLiteral("%1: %2").arg(panel->accessibleDescription(),
                                                          value.isEmpty() ? QStringLiteral("ninguno") : value));
}
