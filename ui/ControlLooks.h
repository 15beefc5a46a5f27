// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the main window's controls: buttons with glyphs and hints, number panels, captions, lines.
#pragma once

#include <QColor>
#include <QFrame>
#include <QKeySequence>
#include <QRect>
#include <QString>

class QAbstractButton;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

inline const QColor Maroon(128, 0, 0);
// How long a tooltip stays, in milliseconds.
inline constexpr int HintHidePause = 10000;

struct TButtonLook {
    QString glyph;  // resource path, or empty
    QString caption;  // may carry an & mnemonic
    QString hint;
    bool flat = true;
    QKeySequence key = {};  // a tool's own key, named in its hint
};

// Names and places button, and gives it its glyph (for any screen's pixel
// ratio), caption, hint and key.
void Decorate(QAbstractButton* button, const char* name, const QRect& geometry, const TButtonLook& look);

// A flat tool-bar style button, with a glyph or a caption.
template <class TButton = QToolButton>
TButton* SpeedButton(QWidget* parent, const char* name, const QRect& geometry, const TButtonLook& look)
{
    auto* button = new TButton(parent);
    Decorate(button, name, geometry, look);
    button->setAutoRaise(look.flat);
    return button;
}

// A raised button with its glyph and caption centred together.
QPushButton* CommandButton(QWidget* parent, const char* name, const QRect& geometry, const TButtonLook& look);
QFrame* Separator(QWidget* parent, int x, QFrame::Shadow shadow);
// A sunken box showing one number, in bold 10-point type. Screen readers read
// the number as its name, so its role goes in the description.
QLabel* NumberPanel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour);
QLabel* Caption(QWidget* parent, const QString& text, QPoint at);
// The panel shows value; a screen reader hears what it is as well.
void ShowPanelValue(QLabel* panel, const QString& value);
