// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleRoles.h"

#include "ui/BoardView.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace {

// A tool: checkable, checked while chosen, pressed to choose it.
class TRadioAccessible : public QAccessibleWidget {
public:
    explicit TRadioAccessible(TToolRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            Button()->click();
    }

private:
    TToolRadioButton* Button() const { return static_cast<TToolRadioButton*>(widget()); }
};

QAccessibleInterface* RoleFor(const QString&, QObject* object)
{
    // By class name, so that the roles do not depend on the main window.
    if (object->inherits("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Asked by class name first, so Qt's own interface for a tool button
    // does not answer before this one.
    if (auto* tool = qobject_cast<TToolRadioButton*>(object))
        return new TRadioAccessible(tool);
    if (auto* board = qobject_cast<TBoardView*>(object))
        return new QAccessibleWidget(board, QAccessible::Canvas);
    // Qt calls a bare frame a border, which AT-SPI passes on as a frame, that
    // is a window of its own: a box grouping controls is a pane, a line a
    // separator. Widgets derived from QFrame keep their own roles.
    if (object->metaObject() == &QFrame::staticMetaObject) {
        auto* frame = static_cast<QFrame*>(object);
        const bool line = frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine;
        return new QAccessibleWidget(frame, line ? QAccessible::Separator : QAccessible::Pane);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles()
{
    static const bool installed = (QAccessible::installFactory(RoleFor), true);
    (void)installed;
}
