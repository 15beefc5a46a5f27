// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleRoles.h"

#include "ui/BoardView.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QPointer>
#include <QWindow>

#include <vector>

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

// A spoken item of the board: no widget of its own, read live from the board,
// so that it says what the board holds now.
class TSpokenItemAccessible : public QAccessibleInterface {
public:
    TSpokenItemAccessible(TBoardView* board, int index)
        : board(board)
        , index(index)
    {
    }

    bool isValid() const override { return board && index < int(board->SpokenItems().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board ? board->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text kind) const override
    {
        return isValid() && kind == QAccessible::Name ? Item().Name : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect area = Item().Area;
        return QRect(board->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = isValid() && board->hasFocus() && board->CurrentSpokenItem() == index;
        state.invisible = !isValid() || !board->isVisible();
        return state;
    }

private:
    const TSpokenItem& Item() const { return board->SpokenItems()[std::size_t(index)]; }

    QPointer<TBoardView> board;
    int index;
};

// The board as a canvas whose children are its spoken items, the one under
// the keyboard cursor focused.
class TBoardAccessible : public QAccessibleWidget {
public:
    explicit TBoardAccessible(TBoardView* board)
        : QAccessibleWidget(board, QAccessible::Canvas)
    {
    }

    ~TBoardAccessible() override
    {
        for (const QAccessible::Id id : items)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(Board()->SpokenItems().size()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Made once for each place and kept: screen readers keep what they are given.
        while (int(items.size()) <= index)
            items.push_back(QAccessible::registerAccessibleInterface(
                new TSpokenItemAccessible(Board(), int(items.size()))));
        return QAccessible::accessibleInterface(items[std::size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < items.size() && int(i) < childCount(); ++i)
            if (QAccessible::accessibleInterface(items[i]) == child)
                return int(i);
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        return Board()->hasFocus() ? child(Board()->CurrentSpokenItem()) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = Board()->mapFromGlobal(QPoint(x, y));
        const std::vector<TSpokenItem>& spoken = Board()->SpokenItems();
        for (std::size_t i = 0; i < spoken.size(); ++i)
            if (spoken[i].Area.contains(at))
                return child(int(i));
        return nullptr;
    }

private:
    TBoardView* Board() const { return static_cast<TBoardView*>(widget()); }

    mutable std::vector<QAccessible::Id> items;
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
        return new TBoardAccessible(board);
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
