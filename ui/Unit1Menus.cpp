// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: one table of them, and the context menus that show them.
#include "ui/BoardView.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QUndoStack>

namespace {

// The context menu's commands in their order; nullptr draws a separator.
const char* const MenuCommands[] = {
    "actNewExercise", "actNewSheet", "actOpenGraph",  "actSaveGraph", "actSaveGraphAs", nullptr,
    "actExportPicture", "actCopyPicture", "actCopyTikz", "actPrint", nullptr, "actUndo", "actRedo", nullptr,
    "actStepByStep", "actPractice", "actPresentation", "actAbout",
};

}  // namespace

// Fills the command table, then sets up what depends on it. sideWindows must already be set, since
// it is used directly at the end, and commands stays null until this has run, so menus, drops and
// Command have to come later. Each name in MenuCommands needs an entry here, because the context
// menu looks its actions up by name.
void TForm1::CreateActions()
{
    // Lets the dispatch end a drag in progress, so a command does not start with a node or link
    // half moved. actCancelDrag has an empty handler and depends on this alone.
    commands = new TCommands(*this, [this] { gestures.EndDrag(); });
    // A pointer rather than a reference, so the handlers below can copy it and still use it after
    // this method has returned.
    QUndoStack* undo = &document.UndoStack();
    commands->Add({
        {"actNewExercise", QStringLiteral("Nuevo ejercicio…"), {QKeySequence(Qt::CTRL | Qt::Key_E)},
         [this] { exercises.NewExercise(); }},
        {"actNewSheet", QStringLiteral("Hoja de ejercicios…"), {}, [this] { exercises.NewSheet(); }},
        {"actOpenGraph", QStringLiteral("Abrir grafo…"), {QKeySequence::Open}, [this] { graphFiles.AskAndOpen(); }},
        {"actSaveGraph", QStringLiteral("Guardar grafo"), {QKeySequence::Save}, [this] { graphFiles.Save(); }},
        {"actSaveGraphAs", QStringLiteral("Guardar grafo como…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         [this] { graphFiles.SaveAs(); }},
        {"actExportPicture", QStringLiteral("Exportar imagen…"), {}, [this] { exports.ExportPicture(); }},
        {"actCopyPicture", QStringLiteral("Copiar imagen"), {}, [this] { exports.CopyPicture(); }},
        {"actCopyTikz", QStringLiteral("Copiar como TikZ"), {}, [this] { exports.CopyTikz(); }},
        {"actPrint", QStringLiteral("Imprimir…"), {QKeySequence(Qt::CTRL | Qt::Key_P)},
         [this] { exports.Print(sideWindows->ShowsSteps()); }},
        {"actUndo", QStringLiteral("Deshacer"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [undo] { undo->undo(); }},
        {"actRedo", QStringLiteral("Rehacer"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         [undo] { undo->redo(); }},
        {"actStepByStep", QStringLiteral("Paso a paso"), {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_T)},
         [this] { sideWindows->ShowSteps(); }},
        {"actPractice", QStringLiteral("Práctica"), {QKeySequence(Qt::Key_F6)},
         [this] {
             // A press on the board answers with the arrow.
             gestures.ChooseTool(tlSelect);
             sideWindows->ShowPractice();
         }},
        {"actPresentation", QStringLiteral("Presentación"), {QKeySequence(Qt::Key_F11)},
         [this] { sideWindows->ShowPresentation(); }},
        {"actAbout", QStringLiteral("Acerca de"), {}, [this] { SystemCommand(cmAboutMain); }},
        {"actHelp", QStringLiteral("Ayuda"), {QKeySequence::HelpContents}, [this] { SystemCommand(cmAboutApp); }},
        {"actQuit", QStringLiteral("Salir"), {QKeySequence::Quit}, [this] { close(); }},
        // Escape lets go of a drag in progress, as if it never started: the
        // dispatch does just that.
        {"actCancelDrag", QStringLiteral("Cancelar"), {QKeySequence(Qt::Key_Escape)}, [] {}},
    });
    // The stack signals only changes, so the state for a stack with no history has to be set by
    // hand; otherwise both actions would keep the state they were made with until the first
    // change.
    for (const char* name : {"actUndo", "actRedo"})
        commands->Action(name)->setEnabled(false);
    // The signal's bool goes straight into setEnabled. With a single change on the stack, undoing
    // it sends false here and true to actRedo.
    connect(undo, &QUndoStack::canUndoChanged, commands->Action("actUndo"), &QAction::setEnabled);
    connect(undo, &QUndoStack::canRedoChanged, commands->Action("actRedo"), &QAction::setEnabled);
    // Must follow Add, since the actions are looked up in the table.
    sideWindows->SharePracticeKeys({commands->Action("actStepByStep"), commands->Action("actPractice"),
                                    commands->Action("actUndo"), commands->Action("actRedo")});
}

QAction* TForm1::Command(const char* name) const { return commands->Action(name); }

// Builds the menu afresh each time, because its first items depend on what lies under the pointer.
// The drag is ended first, as the open menu takes the mouse and the board might not see the
// release. The shared actions outlive this local menu, since adding an existing action does not
// hand over its ownership.
void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    gestures.EndDrag();
    QMenu menu(this);
    // Image sits at (5, 5) in Panel2, itself at (3, 39), so window point (108, 144) becomes board
    // point (100, 100).
    const QPoint onBoard = Image->mapFrom(this, event->pos());
    // With a 320 by 320 view this accepts 0 to 319 on both axes; elsewhere the menu has the
    // general commands alone.
    if (Image->rect().contains(onBoard))
        AddBoardItems(menu, {onBoard.x(), onBoard.y()});
    for (const char* name : MenuCommands) {
        if (name == nullptr)
            menu.addSeparator();
        else
            menu.addAction(commands->Action(name));
    }
    menu.exec(event->globalPos());
}

// Puts the items for the node or link at p, in board coordinates, ahead of the general ones. A
// node is tried first, so where it overlaps a link the node's item is offered. Bare board adds
// nothing, not even a separator.
void TForm1::AddBoardItems(QMenu& menu, TPoint p)
{
    // Wraps the handler so that it goes through commands->Run like a dropped file does. The
    // handler is moved into the item's own lambda because it is called only later, when the item
    // is chosen.
    const auto add = [this, &menu](const QString& text, std::function<void()> handler) {
        menu.addAction(text, this, [this, handler = std::move(handler)] { commands->Run(handler); });
    };
    if (const int node = document.Model().HitNode(p); node != NoNode) {
        add(QStringLiteral("Borrar nodo %1").arg(node), [this, node] { document.DeleteNode(node); });
        menu.addSeparator();
    } else if (const auto link = document.Model().HitLink(p)) {
        add(QStringLiteral("Cambiar peso…"), [this, link] { ChangeWeight(*link); });
        add(QStringLiteral("Borrar enlace"), [this, link] { document.DeleteLink(*link); });
        menu.addSeparator();
    }
}

// Reads the weight the link has now, asks for another and changes the document only if the dialog
// is accepted. The answer comes back through LinkWeight, which the dialog writes.
void TForm1::ChangeWeight(TLinkEnds link)
{
    TForm2& dialog = WeightDialog();
    // Has to be set before each exec: the same dialog also serves new links in AskLinkWeight and
    // would otherwise propose the value from its last use.
    dialog.ProposedWeight = document.Model().Weights[link.first][link.second];
    CenterOnMain(dialog);
    if (dialog.exec() == QDialog::Accepted)
        document.ChangeWeight(link, LinkWeight);
}
