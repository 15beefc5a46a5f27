// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Commands.h"

#include <QAction>
#include <QWidget>

// Turns each row of a command table into a QAction owned by the window, whose trigger goes through
// Run, so a drag is over before the handler touches the board.
TCommands::TCommands(QWidget& window, std::function<void()> endDrag)
    : QObject(&window)
    , window(window)
    , endDrag(std::move(endDrag))
{
}

void TCommands::Add(const std::vector<TCommand>& table)
{
    for (const TCommand& command : table) {
        auto* action = new QAction(command.Text, &window);
        action->setObjectName(QLatin1String(command.Name));
        action->setShortcuts(command.Keys);
        // The handler is copied into the connection, so the table may be a temporary.
        connect(action, &QAction::triggered, this, [this, handler = command.Handler] { Run(handler); });
        window.addAction(action);
    }
}

QAction* TCommands::Action(const char* name) const
{
    // Looks only among the window's own children, where Add puts the actions.
    return window.findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void TCommands::Run(const std::function<void()>& handler) const
{
    endDrag();
    handler();
}
