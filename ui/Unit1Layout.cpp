// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls, at their fixed places.
#include "board/Fonts.h"
#include "ui/AccessibleRoles.h"
#include "ui/BoardView.h"
#include "ui/ControlLooks.h"
#include "ui/Unit1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

// Builds the window's controls at fixed pixel positions, without a layout, so a control that grows
// or moves needs its neighbours moved by hand. The pointers go into members that the other methods
// use without a null check, so this has to run before any of them. The board view is built from
// the document's picture, and the tab order comes last because it needs the controls to exist.
void TForm1::CreateControls()
{
    // Child widgets inherit this font unless they set their own, as Memo1 does below.
    setFont(SansFont(8));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 496, 34);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SpeedButton7 = SpeedButton<TToolRadioButton>(
        Panel1, "SpeedButton7", {12, 3, 33, 27},
        {QStringLiteral(":/glyphs/arrow.png"), {}, QStringLiteral("Seleccionar y mover"), true, Qt::Key_S});
    SpeedButton7->setAccessibleName(QStringLiteral("Seleccionar"));
    SpeedButton1 = SpeedButton<TToolRadioButton>(
        Panel1, "SpeedButton1", {53, 3, 33, 27},
        {QStringLiteral(":/glyphs/ball.png"), {}, QStringLiteral("Insertar NODO"), true, Qt::Key_N});
    SpeedButton2 = SpeedButton<TToolRadioButton>(
        Panel1, "SpeedButton2", {88, 3, 33, 27},
        {QStringLiteral(":/glyphs/zigzag.png"), {}, QStringLiteral("Conectar dos NODOS"), true, Qt::Key_E});
    // A button group is exclusive by default, so checking one tool unchecks the others. ShowTool
    // relies on that when it checks only SpeedButton7.
    auto* tools = new QButtonGroup(this);
    for (QToolButton* tool : {SpeedButton7, SpeedButton1, SpeedButton2}) {
        // Has to come before setChecked below, which does nothing on a button that is not
        // checkable.
        tool->setCheckable(true);
        tools->addButton(tool);
    }
    SpeedButton7->setChecked(true);

    CheckPeso = new QCheckBox(QStringLiteral("Editar peso de enlace"), Panel1);
    CheckPeso->setObjectName(QStringLiteral("CheckPeso"));
    CheckPeso->setGeometry(131, 7, 136, 17);
    // While this is checked, AskLinkWeight opens the weight dialog for a new link; cleared, the
    // proposed weight is taken as it is.
    CheckPeso->setChecked(true);
    // Reached with Tab only, so a mouse click on the box does not take the keyboard focus from
    // another control.
    CheckPeso->setFocusPolicy(Qt::TabFocus);
    CheckPeso->setToolTip(QStringLiteral("Editar peso"));
    CheckPeso->setToolTipDuration(HintHidePause);

    Acerca01 = SpeedButton(Panel1, "Acerca01", {460, 3, 33, 27},
                           {QStringLiteral(":/glyphs/emblem.png"), {}, QStringLiteral("Acerca de..")});
    Acerca01->setAccessibleName(QStringLiteral("Acerca de"));
    Separator(Panel1, 124, QFrame::Sunken);
    Separator(Panel1, 48, QFrame::Sunken);
    Separator(Panel1, 3, QFrame::Raised);
    Separator(Panel1, 6, QFrame::Raised);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(3, 39, 332, 332);
    Panel2->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A plain child frame does not paint its own background; without this the white set below
    // would not show.
    Panel2->setAutoFillBackground(true);
    QPalette white = Panel2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel2->setPalette(white);
    Image = new TBoardView(document.Picture().Image(), Panel2);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(5, 5, 320, 320);
    Image->setAccessibleName(QStringLiteral("Tablero"));

    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(340, 40, 153, 54);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SpeedButton3 = SpeedButton(
        Panel3, "SpeedButton3", {4, 4, 98, 22},
        {{}, QStringLiteral("Nodo de empiezo"), QStringLiteral("Click para NODO de inicio"), true, Qt::Key_I});
    SpeedButton4
        = SpeedButton(Panel3, "SpeedButton4", {4, 27, 98, 22},
                      {{}, QStringLiteral("Nodo de fin"), QStringLiteral("Click para NODO final"), true, Qt::Key_F});
    lblEmpiezo = NumberPanel(Panel3, "lblEmpiezo", {104, 4, 44, 21}, Maroon);
    // The panel shows a bare number, so the description repeats the caption of the button beside
    // it for screen readers.
    lblEmpiezo->setAccessibleDescription(QStringLiteral("Nodo de empiezo"));
    lblFin = NumberPanel(Panel3, "lblFin", {104, 27, 44, 21}, Maroon);
    lblFin->setAccessibleDescription(QStringLiteral("Nodo de fin"));

    SpeedButton5 = CommandButton(this, "SpeedButton5", {341, 98, 152, 26},
                                 {QStringLiteral(":/glyphs/check.png"), QStringLiteral("&Buscar ruta"),
                                  QStringLiteral("Buscar ruta por DIJKSTRA")});
    SpeedButton6 = CommandButton(
        this, "SpeedButton6", {341, 124, 152, 26},
        {QStringLiteral(":/glyphs/page.png"), QStringLiteral("&Nuevo grafo"), QStringLiteral("Nuevo grafo")});

    Label1 = Caption(this, QStringLiteral("Recorrido"), {342, 152});
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // The listing ends at y 330 (167 + 163), just above the distance panel placed at 333.
    Memo1->setGeometry(340, 167, 152, 163);
    Memo1->setReadOnly(true);
    // Selectable with the mouse for copying, but never showing a text cursor.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Takes focus by click and by Tab; the tab order below counts on the latter.
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The cursor goes on the viewport because that is the widget under the mouse in a scrolling
    // text control; set on Memo1 itself, it would not replace the text cursor there.
    Memo1->viewport()->setCursor(Qt::ArrowCursor);
    Memo1->setFont(MonoFont(8, true));
    // Starts from the control's own palette so that the other colours stay. Base is the background
    // of text fields, and giving it the button colour makes the listing look like part of the
    // window rather than a field to type in.
    QPalette listing = Memo1->palette();
    listing.setColor(QPalette::Base, listing.color(QPalette::Button));
    listing.setColor(QPalette::Text, Maroon);
    Memo1->setPalette(listing);
    Memo1->setAccessibleName(QStringLiteral("Recorrido"));
    Label1->setBuddy(Memo1);

    Label2 = Caption(this, QStringLiteral("Distancia"), {341, 336});
    lblResp = NumberPanel(this, "lblResp", {388, 333, 55, 20}, palette().color(QPalette::WindowText));
    lblResp->setAccessibleDescription(QStringLiteral("Distancia"));
    // The same 0 that a search without a route shows.
    ShowDistance(QStringLiteral("0"));
    btnGuardarGrafo = SpeedButton(this, "btnGuardarGrafo", {338, 350, 23, 24},
                                  {QStringLiteral(":/glyphs/floppy.png"), {}, QStringLiteral("Guardar grafo"), false});

    // Tab goes through the controls as they are laid out: the tool bar, the
    // board, then the column on the right from top to bottom.
    QWidget* const order[] = {SpeedButton7, SpeedButton1, SpeedButton2, CheckPeso,    Acerca01, Image,
                              SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, Memo1,    btnGuardarGrafo};
    // Starts at 1 because each step links a control to the one before it: the 12 controls make 11
    // pairs. A control added to the window needs its place in the array too, or it falls outside
    // this sequence.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}
