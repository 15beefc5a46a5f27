// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Patience.h"
#include "tests/ui/MainWindowFixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The window used without a mouse.
class KeyboardTest : public MainWindowTest {
protected:
    KeyboardTest()
    {
        form1.CheckPeso->setChecked(false);
        QApplication::setActiveWindow(&form1);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form1;
            QTest::keyClick(target, key, modifiers);
        }
    }

    // A tool's key, which clicks its button after showing it pressed.
    void Tool(Qt::Key key, TToolMode expected)
    {
        Key(key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return gestures.ToolMode() == expected; }, PatienceMs));
    }

    void FocusBoard()
    {
        form1.Image->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(form1.Image->hasFocus());
    }
};

TEST_F(KeyboardTest, TabGoesThroughTheControlsInLayoutOrder)
{
    // The three tools are one stop, at the chosen one, as radio buttons are.
    form1.SpeedButton7->setFocus(Qt::TabFocusReason);
    const QList<QWidget*> expected{form1.CheckPeso,       form1.Acerca01,     form1.Image,        form1.SpeedButton3,
                                   form1.SpeedButton4,    form1.SpeedButton5, form1.SpeedButton6, form1.Memo1,
                                   form1.btnGuardarGrafo, form1.SpeedButton7};
    for (QWidget* next : expected) {
        Key(Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, next) << "expected " << next->objectName().toStdString() << ", got "
                               << (focus != nullptr ? focus->objectName().toStdString() : "none");
    }
}

TEST_F(KeyboardTest, ToolsHaveKeysNamedInTheirHints)
{
    struct Case {
        QToolButton* button;
        Qt::Key key;
        TToolMode mode;
        const char* hint;
    };
    const Case cases[] = {
        {form1.SpeedButton1, Qt::Key_N, tlInsertNode, "Insertar NODO (N)"},
        {form1.SpeedButton2, Qt::Key_E, tlConnect, "Conectar dos NODOS (E)"},
        {form1.SpeedButton3, Qt::Key_I, tlPickStart, "Click para NODO de inicio (I)"},
        {form1.SpeedButton4, Qt::Key_F, tlPickEnd, "Click para NODO final (F)"},
        {form1.SpeedButton7, Qt::Key_S, tlSelect, "Seleccionar y mover (S)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        EXPECT_EQ(c.button->toolTip(), QString::fromUtf8(c.hint));
        Tool(c.key, c.mode);
    }
}

TEST_F(KeyboardTest, TheBoardIsDrawnAndEditedFromTheKeyboard)
{
    FocusBoard();
    EXPECT_EQ(form1.Image->KeyboardCursor(), (TPoint{BoardSize / 2, BoardSize / 2}));
    Tool(Qt::Key_N, tlInsertNode);
    Key(Qt::Key_Left, Qt::ShiftModifier, 10);  // 10 pixels a step with Shift
    Key(Qt::Key_Up, Qt::NoModifier, 3);
    Key(Qt::Key_Space);
    Key(Qt::Key_Right, Qt::ShiftModifier, 20);
    Key(Qt::Key_Return);
    ASSERT_EQ(document.Model().NodeCount, 2);
    EXPECT_EQ(document.Model().NodePos[1], (TPoint{60, 157}));
    EXPECT_EQ(document.Model().NodePos[2], (TPoint{260, 157}));

    Tool(Qt::Key_E, tlConnect);
    Key(Qt::Key_Space);  // on node 2
    Key(Qt::Key_Left, Qt::ShiftModifier, 20);
    Key(Qt::Key_Space);  // on node 1
    EXPECT_EQ(document.Model().Weights[1][2], document.Model().ProposeWeight(1, 2));

    Tool(Qt::Key_I, tlPickStart);
    Key(Qt::Key_Right, Qt::ShiftModifier, 20);
    Key(Qt::Key_Space);
    EXPECT_EQ(document.Model().StartNode, 2);

    const std::int32_t weight = document.Model().Weights[1][2];
    Tool(Qt::Key_S, tlSelect);
    Key(Qt::Key_Space);  // takes node 2
    Key(Qt::Key_Down, Qt::ShiftModifier, 5);
    Key(Qt::Key_Space);  // and puts it down
    EXPECT_EQ(document.Model().NodePos[2], (TPoint{260, 207}));
    EXPECT_EQ(document.Model().Weights[1][2], weight) << "a moved node keeps its links' weights";
}

TEST_F(KeyboardTest, EscapeLetsGoOfAKeyboardLink)
{
    PlaceNodes({{60, 160}, {260, 160}});
    FocusBoard();
    Tool(Qt::Key_E, tlConnect);
    Key(Qt::Key_Left, Qt::ShiftModifier, 10);
    Key(Qt::Key_Space);
    Key(Qt::Key_Right, Qt::ShiftModifier, 20);
    Key(Qt::Key_Escape);
    Key(Qt::Key_Space);
    EXPECT_EQ(document.Model().Weights[1][2], NoLink);
}

}  // namespace
