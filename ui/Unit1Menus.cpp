// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's context menus and the shortcuts of their commands.
#include "ui/BoardView.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QUndoStack>

namespace {

QAction* CommandAction(QWidget* window, const char* name, const QString& text, const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    // The window has no menu bar, so the shortcuts live on the window itself.
    window->addAction(action);
    return action;
}

}  // namespace

void TForm1::CreateActions()
{
    actNewExercise = CommandAction(this, "actNewExercise", QStringLiteral("Nuevo ejercicio…"),
                                   {QKeySequence(Qt::CTRL | Qt::Key_E)});
    actOpenGraph = CommandAction(this, "actOpenGraph", QStringLiteral("Abrir grafo…"), {QKeySequence::Open});
    actSaveGraph = CommandAction(this, "actSaveGraph", QStringLiteral("Guardar grafo"), {QKeySequence::Save});
    actSaveGraphAs = CommandAction(this, "actSaveGraphAs", QStringLiteral("Guardar grafo como…"),
                                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    actUndo = CommandAction(this, "actUndo", QStringLiteral("Deshacer"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    actRedo = CommandAction(this, "actRedo", QStringLiteral("Rehacer"),
                            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    actStepByStep = CommandAction(this, "actStepByStep", QStringLiteral("Paso a paso"),
                                  {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_T)});
    actPractice = CommandAction(this, "actPractice", QStringLiteral("Práctica"), {QKeySequence(Qt::Key_F6)});
    actPrint = CommandAction(this, "actPrint", QStringLiteral("Imprimir…"), {QKeySequence(Qt::CTRL | Qt::Key_P)});
    actPresentation = CommandAction(this, "actPresentation", QStringLiteral("Presentación"),
                                    {QKeySequence(Qt::Key_F11)});
    // Escape lets go of a drag in progress, as if it never started.
    auto* cancelDrag = CommandAction(this, "actCancelDrag", QStringLiteral("Cancelar"), {QKeySequence(Qt::Key_Escape)});
    connect(cancelDrag, &QAction::triggered, &gestures, &TBoardGestures::EndDrag);
    actUndo->setEnabled(false);
    actRedo->setEnabled(false);

    connect(actNewExercise, &QAction::triggered, this, &TForm1::NewExercise);
    connect(actOpenGraph, &QAction::triggered, this, &TForm1::OpenGraph);
    connect(actSaveGraph, &QAction::triggered, this, &TForm1::SaveGraph);
    connect(actSaveGraphAs, &QAction::triggered, this, &TForm1::SaveGraphAs);
    connect(actStepByStep, &QAction::triggered, this, &TForm1::ShowStepWindow);
    connect(actPractice, &QAction::triggered, this, &TForm1::ShowPracticeWindow);
    connect(actPrint, &QAction::triggered, this, &TForm1::PrintBoard);
    connect(actPresentation, &QAction::triggered, this, &TForm1::ShowPresentation);
    connect(actUndo, &QAction::triggered, this, [this] {
        gestures.EndDrag();
        document.UndoStack().undo();
    });
    connect(actRedo, &QAction::triggered, this, [this] {
        gestures.EndDrag();
        document.UndoStack().redo();
    });
    connect(&document.UndoStack(), &QUndoStack::canUndoChanged, actUndo, &QAction::setEnabled);
    connect(&document.UndoStack(), &QUndoStack::canRedoChanged, actRedo, &QAction::setEnabled);
}

void TForm1::ShowStepWindow()
{
    gestures.EndDrag();
    sideWindows->ShowSteps();
}

void TForm1::ShowPracticeWindow()
{
    gestures.EndDrag();
    sideWindows->ShowPractice();
}

void TForm1::ShowPresentation()
{
    gestures.EndDrag();
    sideWindows->ShowPresentation();
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    gestures.EndDrag();
    QMenu menu(this);
    const QPoint onBoard = Image->mapFrom(this, event->pos());
    if (Image->rect().contains(onBoard))
        AddBoardItems(menu, {onBoard.x(), onBoard.y()});
    menu.addAction(actNewExercise);
    menu.addAction(QStringLiteral("Hoja de ejercicios…"), this, &TForm1::NewSheet);
    menu.addAction(actOpenGraph);
    menu.addAction(actSaveGraph);
    menu.addAction(actSaveGraphAs);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Exportar imagen…"), this, &TForm1::ExportPicture);
    menu.addAction(QStringLiteral("Copiar imagen"), this, &TForm1::CopyPicture);
    menu.addAction(QStringLiteral("Copiar como TikZ"), this, &TForm1::CopyTikz);
    menu.addAction(actPrint);
    menu.addSeparator();
    menu.addAction(actUndo);
    menu.addAction(actRedo);
    menu.addSeparator();
    menu.addAction(actStepByStep);
    menu.addAction(actPractice);
    menu.addAction(actPresentation);
    menu.addAction(QStringLiteral("Acerca de"), this, [this] { SystemCommand(cmAboutMain); });
    menu.exec(event->globalPos());
}

void TForm1::AddBoardItems(QMenu& menu, TPoint p)
{
    if (const int node = document.Model().HitNode(p); node != NoNode) {
        menu.addAction(QStringLiteral("Borrar nodo %1").arg(node), this, [this, node] { document.DeleteNode(node); });
        menu.addSeparator();
    } else if (const auto link = document.Model().HitLink(p)) {
        menu.addAction(QStringLiteral("Cambiar peso…"), this, [this, link] { ChangeWeight(*link); });
        menu.addAction(QStringLiteral("Borrar enlace"), this, [this, link] { document.DeleteLink(*link); });
        menu.addSeparator();
    }
}
