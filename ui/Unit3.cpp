// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit3.h"

#include "board/BoardImages.h"
#include "board/Fonts.h"
#include "board/ResourceImage.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Builds a fixed-size information dialog entirely in its constructor: an icon, three labels, a
// scrolling text and one button that closes it. The widgets are children of the dialog, which
// deletes them with itself. Nothing is read back from them, so the order of steps matters only
// within the set-up.
const char16_t Credits[] = u"Nodalia - Trazaruta 1.5\n"
                           u"Dibuja grafos ponderados sobre un tablero y busca\n"
                           u"la ruta más corta entre dos nodos con el\n"
                           u"algoritmo de Dijkstra.\n"
                           u"Es software libre, bajo la licencia GNU GPL,\n"
                           u"versión 3 o posterior.\n"
                           u"\n"
                           u"Hecho con Qt 6 (licencia LGPL v3) y la biblioteca\n"
                           u"estándar de C++.\n"
                           u"Tipos de letra Liberation (SIL Open Font License).\n"
                           u"Dibujos, iconos y cursores: el equipo de Nodalia.\n"
                           u"Pruebas con GoogleTest y Google Benchmark\n"
                           u"(licencia BSD-3).\n"
                           u"\n"
                           u"Gracias a los estudiantes y a los profesores que\n"
                           u"usan el programa en clase y nos cuentan cómo\n"
                           u"mejorarlo.";

}  // namespace

TForm3::TForm3(QWidget* parent)
    : TFixedDialog(QStringLiteral("Form3"), QStringLiteral("Acerca de "), QSize(413, 163), parent)
{

    SpeedButton1 = new QPushButton(QStringLiteral("Aceptar"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFont(SansFont(10));
    SpeedButton1->setGeometry(303, 11, 100, 26);
    SpeedButton1->setDefault(true);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm3::accept);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(14, 18, 32, 32);
    // Without scaling, an image larger than the 32 by 32 label is cut off, not shrunk.
    Image1->setScaledContents(false);
    Image1->setPixmap(QPixmap::fromImage(ReadResourceImage(QStringLiteral(":/MAINICON"), "PNG")));
    Image1->setAccessibleName(QStringLiteral("Icono de Nodalia"));

    auto makeLabel = [this](const char* name, const QString& text, const QFont& font, QPoint at) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(font);
        label->move(at);
        // The size is taken last because it depends on both the text and the font.
        label->adjustSize();
        return label;
    };
    Label1 = makeLabel("Label1", QStringLiteral("Trazaruta version 1.5"), SansFont(10), {57, 10});
    Label2 = makeLabel("Label2", CreditText(), font(), {57, 26});
    // Replaces the size makeLabel worked out: this label stays 174 by 16 whatever its text, and
    // longer text is cut off.
    Label2->resize(174, 16);
    Label3 = makeLabel("Label3", QStringLiteral("Autor: el equipo de Nodalia"), SansFont(10), {58, 43});

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(SansFont(10));
    Memo1->setGeometry(12, 63, 389, 90);
    // Must come before the interaction flags are set, since setReadOnly replaces them with its
    // own.
    Memo1->setReadOnly(true);
    // Selectable by mouse but never a caret, and out of the tab chain so that
    // the keyboard always reaches "Aceptar".
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No sideways scrolling is needed, as a plain text edit wraps lines at its own width by
    // default.
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // palette() gives a read-only view, so a copy is changed and set back. Only the Base colour
    // differs, giving the text the dialog's button colour behind it.
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, palette().color(QPalette::Button));
    Memo1->setPalette(memoPalette);
    // No length is passed, so reading stops at the zero that ends the literal.
    Memo1->setPlainText(QString::fromUtf16(Credits));
    Memo1->setAccessibleName(QStringLiteral("Créditos"));

    SpeedButton1->setFocus();
}
