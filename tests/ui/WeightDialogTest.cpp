// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Patience.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Never a weight the dialog would write.
constexpr std::int32_t Untouched = -777;
// exec()'s result when the test closed a dialog that stayed open.
constexpr int Stayed = 42;

// One user action, sent as real input to the focused widget or the controls.
struct Step {
    // The kind decides which fields Perform reads: Type and Paste use text, Key uses key and
    // modifiers, and the rest need neither, so the defaults let them be built from the kind alone.
    enum Kind { Type, Key, Paste, Up, Down, ClickAceptar, Close } kind;
    const char* text = "";
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Step Typed(const char* text) { return {Step::Type, text}; }
Step Pressed(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {Step::Key, "", key, modifiers}; }
Step Pasted(const char* text) { return {Step::Paste, text}; }
const Step ArrowUp{Step::Up};
const Step ArrowDown{Step::Down};
const Step ClickAceptar{Step::ClickAceptar};
const Step CloseWindow{Step::Close};

// Filled in two stages: RunModal's queued lambda sets the last three fields while the dialog is
// running, and exec()'s return value goes into result afterwards.
struct Outcome {
    int result = -1;
    QString text;
    bool aceptarEnabled = false;
    bool focusWasInEdit = false;
};

// Searches only inside UpDown1, which must exist, and tells its two buttons apart by arrow
// direction, since they are not looked up by name. Gives nullptr if no button points that way.
QToolButton* Arrow(TForm2& dialog, Qt::ArrowType type)
{
    for (auto* button : dialog.findChild<QWidget*>(QStringLiteral("UpDown1"))->findChildren<QToolButton*>()) {
        if (button->arrowType() == type)
            return button;
    }
    return nullptr;
}

void Perform(TForm2& dialog, const Step& step)
{
    // Looked up again for each step because an earlier step, such as a mouse click, may have moved
    // the focus. Key input therefore lands where a user's would, not necessarily in Edit1.
    QWidget* focus = QApplication::focusWidget();
    switch (step.kind) {
    case Step::Type:
        QTest::keyClicks(focus, QString::fromUtf8(step.text));
        break;
    case Step::Key:
        QTest::keyClick(focus, step.key, step.modifiers);
        break;
    case Step::Paste:
        // Going through the clipboard and Ctrl+V exercises the field's own paste handling, which
        // setting its text directly would bypass.
        QGuiApplication::clipboard()->setText(QString::fromUtf8(step.text));
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        break;
    case Step::Up:
        QTest::mouseClick(Arrow(dialog, Qt::UpArrow), Qt::LeftButton);
        break;
    case Step::Down:
        QTest::mouseClick(Arrow(dialog, Qt::DownArrow), Qt::LeftButton);
        break;
    case Step::ClickAceptar:
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        break;
    case Step::Close:
        dialog.close();
        break;
    }
}

// Shows the dialog modally, plays the steps into it and reports how it ended.
// A dialog still open after the steps is closed with done(Stayed).
Outcome RunModal(TForm2& dialog, const std::vector<Step>& steps)
{
    Outcome outcome;
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* aceptar = dialog.findChild<QPushButton*>(QStringLiteral("Button1"));
    // Queued before exec() because exec() blocks: the lambda runs once the dialog's event loop
    // turns. Capturing locals by reference works because RunModal stays inside exec() meanwhile.
    QTimer::singleShot(0, &dialog, [&] {
        // Keys go to the focus widget, which the window gets once it is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog, PatienceMs));
        // Sampled before the first step, so it tells where the dialog itself puts the focus.
        outcome.focusWasInEdit = QApplication::focusWidget() == edit;
        for (const Step& step : steps) {
            // A step such as Enter may already have ended the dialog, and the remaining steps
            // would then have no window to act on.
            if (!dialog.isVisible())
                break;
            Perform(dialog, step);
            // A mnemonic such as Alt+A clicks the button only when its animated press ends.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !aceptar->isDown(); }, PatienceMs));
        }
        // Still readable after the dialog has closed, because closing hides it and the caller owns
        // the object.
        outcome.text = edit->text();
        outcome.aceptarEnabled = aceptar->isEnabled();
        // exec() returns the result code only after this lambda finishes, so calling done() on a
        // dialog already accepted or rejected would replace that code with Stayed.
        if (dialog.isVisible())
            dialog.done(Stayed);
    });
    // Only reached if a step got stuck in a nested event loop.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
        ADD_FAILURE() << "the dialog did not come back";
        // An open popup, such as a context menu, can run an event loop of its own. Closing it
        // first lets the stuck step return, after which done() can end exec().
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        dialog.done(Stayed);
    });
    // Ten seconds, started before exec() blocks. The timer is a local, so a normal return destroys
    // it before it can fire.
    guard.start(10000);
    outcome.result = dialog.exec();
    return outcome;
}

TEST(WeightDialog, KeyboardMouseAndClipboardFlows)
{
    // The last three fields describe the dialog after the steps: the text left in Edit1, exec()'s
    // result, and whether Button1 is enabled.
    struct Case {
        const char* name;
        std::int32_t proposed;
        std::vector<Step> steps;
        const char* text;
        int result;  // QDialog::Accepted, QDialog::Rejected or Stayed
        bool aceptarEnabled;
    };
    // The proposal starts selected, so typing replaces it unless End drops the selection first.
    // With 7 proposed, "q-" is ignored, End moves behind the 7 and "a-1 b+" adds just the 1,
    // giving 71. In the arrow case 41 goes 42, 43, 44, 43, 42, 41, mixing buttons and keys. Stayed
    // marks cases whose steps must leave the dialog open.
    const Case cases[] = {
        {"Enter accepts the proposal", 42, {Pressed(Qt::Key_Return)}, "42", QDialog::Accepted, true},
        {"a proposal of 0 is accepted as 0", 0, {Pressed(Qt::Key_Enter)}, "0", QDialog::Accepted, true},
        {"typing replaces the selected proposal",
         250,
         {Typed("9"), Pressed(Qt::Key_Return)},
         "9",
         QDialog::Accepted,
         true},
        {"letters, minus and blanks are ignored",
         7,
         {Typed("q-"), Pressed(Qt::Key_End), Typed("a-1 b+"), Pressed(Qt::Key_Return)},
         "71",
         QDialog::Accepted,
         true},
        {"a fifth digit is refused", 1, {Typed("12345"), Pressed(Qt::Key_Return)}, "1234", QDialog::Accepted, true},
        {"Backspace empties the field and Enter does nothing",
         5,
         {Pressed(Qt::Key_Backspace), Pressed(Qt::Key_Return), ClickAceptar},
         "",
         Stayed,
         false},
        {"a digit after emptying re-enables Aceptar",
         5,
         {Pressed(Qt::Key_Backspace), Pressed(Qt::Key_Return), Typed("8"), Pressed(Qt::Key_Return)},
         "8",
         QDialog::Accepted,
         true},
        {"digits paste in", 3, {Pressed(Qt::Key_End), Pasted("25")}, "325", Stayed, true},
        {"pasting a negative number changes nothing", 3, {Pasted("-5")}, "3", Stayed, true},
        {"pasting letters changes nothing", 3, {Pressed(Qt::Key_End), Pasted("abc")}, "3", Stayed, true},
        {"Escape cancels", 6, {Typed("9"), Pressed(Qt::Key_Escape)}, "9", QDialog::Rejected, true},
        {"closing cancels", 6, {Typed("9"), CloseWindow}, "9", QDialog::Rejected, true},
        {"arrows and arrow keys step by one",
         41,
         {ArrowUp, Pressed(Qt::Key_Up), Pressed(Qt::Key_Up), Pressed(Qt::Key_Down), ArrowDown, ArrowDown},
         "41",
         Stayed,
         true},
        {"up stops at 9999", 9998, {ArrowUp, ArrowUp, Pressed(Qt::Key_Up)}, "9999", Stayed, true},
        {"down stops at 1", 2, {ArrowDown, Pressed(Qt::Key_Down), ArrowDown}, "1", Stayed, true},
        {"up from an empty field gives 1", 5, {Pressed(Qt::Key_Backspace), ArrowUp}, "1", Stayed, true},
        {"up from 0 gives 1", 0, {Pressed(Qt::Key_Up)}, "1", Stayed, true},
        {"clicking Aceptar accepts a stepped value", 41, {ArrowUp, ClickAceptar}, "42", QDialog::Accepted, true},
        {"Alt+A accepts", 17, {Typed("3"), Pressed(Qt::Key_A, Qt::AltModifier)}, "3", QDialog::Accepted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case expects to be written, so a dialog that writes on cancel is
        // caught even if it writes 0.
        std::int32_t linkWeight = Untouched;
        TForm2 dialog(linkWeight);
        // Must be set before RunModal shows the dialog, as the steps act on the proposal already
        // in the field.
        dialog.ProposedWeight = c.proposed;

        const Outcome outcome = RunModal(dialog, c.steps);

        EXPECT_TRUE(outcome.focusWasInEdit);
        EXPECT_EQ(outcome.text, QString::fromUtf8(c.text));
        EXPECT_EQ(outcome.aceptarEnabled, c.aceptarEnabled);
        EXPECT_EQ(outcome.result, c.result);
        // The link's weight may change only on acceptance, and then to the number shown: "71"
        // gives 71, while Escape after typing 9 leaves -777.
        EXPECT_EQ(linkWeight, c.result == QDialog::Accepted ? QString::fromUtf8(c.text).toInt() : Untouched);
    }
}

TEST(WeightDialog, ShowsTheNewProposalSelectedEachTime)
{
    std::int32_t linkWeight = Untouched;
    // One dialog serves both rounds, so the second shows whether a later proposal replaces the
    // text and selection left by the first.
    TForm2 dialog(linkWeight);
    for (const std::int32_t proposed : {12, 305}) {
        SCOPED_TRACE(proposed);
        dialog.ProposedWeight = proposed;
        // show() returns at once and no events are processed before the checks, so the field has
        // to be filled and selected during show() itself.
        dialog.show();
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        EXPECT_EQ(edit->text(), QString::number(proposed));
        EXPECT_EQ(edit->selectedText(), edit->text());
        dialog.hide();
    }
    EXPECT_EQ(linkWeight, Untouched);
}

TEST(WeightDialog, Layout)
{
    std::int32_t linkWeight = Untouched;
    TForm2 dialog(linkWeight);
    EXPECT_EQ(dialog.objectName(), "Form2");
    EXPECT_EQ(dialog.windowTitle(), "Ingrese PESO");
    EXPECT_EQ(dialog.size(), QSize(241, 98));
    // Equal limits are what make the size fixed; the size check alone would also pass for a
    // resizable window.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);

    struct Case {
        const char* name;
        QRect geometry;
        // nullptr skips the text check, for a widget that has no text of its own.
        const char* text;
    };
    // Edit1 ends at 100 + 55 = 155, exactly where UpDown1 begins, and both are 24 high, so they
    // look like one control. The "1" is the field's text before a proposal is shown, and the
    // ampersand in "&Aceptar" provides the Alt+A shortcut.
    const Case cases[] = {
        {"Label1", {53, 19, 45, 16}, "Peso = "},
        {"Edit1", {100, 16, 55, 24}, "1"},
        {"UpDown1", {155, 16, 16, 24}, nullptr},
        {"Button1", {70, 51, 100, 27}, "&Aceptar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(c.name));
        // Stops the test here instead of carrying on, since the lines below dereference the
        // pointer.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.geometry);
        if (c.text) {
            // Reading text as a Qt property lets one loop cover a label, a line edit and a button
            // without casting.
            EXPECT_EQ(widget->property("text").toString(), QString::fromUtf8(c.text));
        }
    }
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
    EXPECT_EQ(label->buddy(), dialog.findChild<QLineEdit*>(QStringLiteral("Edit1")));
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->isDefault());
}

}  // namespace
