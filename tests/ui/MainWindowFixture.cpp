// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Patience.h"
#include "tests/ui/MainWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Drives the main window with synthetic mouse and key events and answers the windows it opens. A
// test registers an answer first and then runs the code that opens a modal window or popup; a
// polling timer finds that window and hands it to the answer. Waits for both kinds share two
// counters and a generation number, which ModalWasAnswered compares and resets. Hence the order to
// keep: register, open, then check.
constexpr int ModalPatienceMs = 5000;
// Each tick without a window adds this to the time waited, so a wait gives up after 5000 / 10 =
// 500 such ticks.
constexpr int PollMs = 10;

}  // namespace

MainWindowTest::MainWindowTest()
{
    form1.show();
    // EXPECT because the ASSERT macros return and do not compile in a constructor; if the window
    // is not exposed the failure is recorded and the test body still runs.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form1, PatienceMs));
}

MainWindowTest::~MainWindowTest() = default;

void MainWindowTest::Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

void MainWindowTest::Press(TPoint p) { QTest::mousePress(form1.Image, Qt::LeftButton, {}, QPoint(p.X, p.Y)); }

void MainWindowTest::Move(TPoint p) { QTest::mouseMove(form1.Image, QPoint(p.X, p.Y)); }

void MainWindowTest::Release(TPoint p) { QTest::mouseRelease(form1.Image, Qt::LeftButton, {}, QPoint(p.X, p.Y)); }

void MainWindowTest::Drag(TPoint from, TPoint to)
{
    Press(from);
    // The stop lies off the straight line, 7 right of the middle and 5 above it: (40, 60) to (160,
    // 60) passes through (107, 55).
    Move({(from.X + to.X) / 2 + 7, (from.Y + to.Y) / 2 - 5});
    Move(to);
    Release(to);
}

void MainWindowTest::PlaceNodes(std::initializer_list<TPoint> points)
{
    Click(form1.SpeedButton1);
    for (TPoint p : points) {
        Press(p);
        Release(p);
    }
}

void MainWindowTest::DrawThreeNodeChain()
{
    form1.CheckPeso->setChecked(false);
    PlaceNodes({{40, 60}, {160, 60}, {160, 220}});
    Click(form1.SpeedButton2);
    Drag({40, 60}, {160, 60});
    Drag({160, 60}, {160, 220});
    Click(form1.SpeedButton7);
}

void MainWindowTest::OnNextModal(std::function<void(QWidget*)> answer)
{
    OnNextWindow([] { return QApplication::activeModalWidget(); }, std::move(answer));
}

void MainWindowTest::OnNextFileDialog(const QString& fileName)
{
    OnNextModal([fileName](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // A failed ASSERT leaves only this lambda, with the window still open; the poll that
        // called it then closes the window, so the test goes on.
        ASSERT_NE(dialog, nullptr) << "no file dialog";
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Selected as well as typed: the dialog's own completion could
        // otherwise put back the name it suggested.
        dialog->selectFile(fileName);
        name->setText(fileName);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

void MainWindowTest::OnNextPopup(std::function<void(QMenu*)> answer)
{
    OnNextWindow([] { return QApplication::activePopupWidget(); },
                 [answer = std::move(answer)](QWidget* popup) {
                     auto* menu = qobject_cast<QMenu*>(popup);
                     ASSERT_NE(menu, nullptr) << "the popup is no menu";
                     answer(menu);
                 });
}

void MainWindowTest::OnNextWindow(std::function<QWidget*()> find, std::function<void(QWidget*)> answer)
{
    ++modalsExpected;
    // Owned by the window, so a wait that never ends is freed with it.
    auto* poll = new QTimer(&form1);
    poll->setInterval(PollMs);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [this, poll, find = std::move(find), answer = std::move(answer), generation = generation,
                      waited = 0]() mutable {
                         // The captured number is the one current at registration. Once
                         // ModalWasAnswered has raised the member they differ, so an old wait
                         // cannot take a window meant for a later one.
                         QWidget* window = generation == this->generation ? find() : nullptr;
                         if (window == nullptr || !window->isVisible()) {
                             waited += PollMs;
                             if (generation != this->generation || waited >= ModalPatienceMs)
                                 poll->deleteLater();
                             return;
                         }
                         // Stopped before the answer runs, since an answer that spins an event
                         // loop would otherwise be called again for the same window. deleteLater
                         // is needed because this lambda belongs to the timer's connection.
                         poll->stop();
                         poll->deleteLater();
                         // Counted even if the answer then fails to close the window; that case is
                         // reported separately below.
                         ++modalsOpened;
                         answer(window);
                         // Never leave a test hanging in a nested event loop.
                         if (window->isVisible()) {
                             ADD_FAILURE() << "the answer left " << window->objectName().toStdString() << " open";
                             if (auto* dialog = qobject_cast<QDialog*>(window))
                                 dialog->done(QDialog::Rejected);
                             else
                                 window->close();
                         }
                     });
    poll->start();
}

bool MainWindowTest::ModalWasAnswered()
{
    // With nothing registered this is 0 == 0, hence true.
    const bool answered = modalsOpened == modalsExpected;
    modalsOpened = modalsExpected = 0;
    ++generation;  // stops the waits still pending
    return answered;
}

QString MainWindowTest::Listing() const { return form1.Memo1->toPlainText(); }

QStringList MainWindowTest::ContextMenu(TPoint p, const QString& text)
{
    return ContextMenuOf(form1.Image, QPoint(p.X, p.Y), text);
}

QStringList MainWindowTest::ContextMenuOf(QWidget* widget, QPoint p, const QString& text)
{
    QStringList items;
    // The references to items and text cannot dangle: the answer runs while the event is sent, or
    // ModalWasAnswered retires the wait before this function returns.
    OnNextPopup([&](QMenu* menu) {
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            items << action->text();
            if (action->text() == text)
                chosen = action;
        }
        if (text.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        if (chosen == nullptr) {
            ADD_FAILURE() << "no item " << text.toStdString() << " in " << items.join(u'|').toStdString();
            menu->close();
            return;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, p, widget->mapToGlobal(p));
    QApplication::sendEvent(widget, &event);
    EXPECT_TRUE(ModalWasAnswered()) << "no context menu";
    return items;
}

void MainWindowTest::Shortcut(const QKeySequence& keys)
{
    // The offscreen platform has no window manager to give the window back
    // its activation after a dialog or another window; shortcuts need it.
    QApplication::setActiveWindow(&form1);
    EXPECT_EQ(QApplication::activeWindow(), &form1);
    // Only the first key combination is pressed, so a shortcut made of several successive
    // combinations does not fit here.
    const QKeyCombination key = keys[0];
    QTest::keyClick(&form1, key.key(), key.keyboardModifiers());
}
