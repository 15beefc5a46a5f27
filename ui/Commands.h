// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands as one table, run through one place that ends any drag first.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QWidget;

// One command: the action's object name, its Spanish text, its keys and what it does.
struct TCommand {
    const char* Name;
    QString Text;
    QList<QKeySequence> Keys;
    std::function<void()> Handler;
};

// The actions of a window's commands. The window has no menu bar, so their
// shortcuts live on the window itself; menus show the same actions.
class TCommands : public QObject {
    Q_OBJECT

public:
    // endDrag ends a gesture in progress on the board.
    TCommands(QWidget& window, std::function<void()> endDrag);

    void Add(const std::vector<TCommand>& table);
    // The action of the command named name; nullptr for none.
    QAction* Action(const char* name) const;
    // Every command comes here: the drag in progress ends, then handler runs.
    void Run(const std::function<void()>& handler) const;

private:
    QWidget& window;
    std::function<void()> endDrag;
};
