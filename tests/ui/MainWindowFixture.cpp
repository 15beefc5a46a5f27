#include "MainWindowFixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

constexpr int ModalPatienceMs = 5000;
constexpr int PollMs = 10;

}  // namespace

MainWindowTest::MainWindowTest()
{
    form1.UseDialogs(form2, form3);
    form1.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form1));
}

MainWindowTest::~MainWindowTest() = default;

void MainWindowTest::Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

void MainWindowTest::Press(TPoint p) { QTest::mousePress(form1.Image, Qt::LeftButton, {}, QPoint(p.X, p.Y)); }

void MainWindowTest::Move(TPoint p) { QTest::mouseMove(form1.Image, QPoint(p.X, p.Y)); }

void MainWindowTest::Release(TPoint p) { QTest::mouseRelease(form1.Image, Qt::LeftButton, {}, QPoint(p.X, p.Y)); }

void MainWindowTest::Drag(TPoint from, TPoint to)
{
    Press(from);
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

void MainWindowTest::OnNextModal(std::function<void(QWidget*)> answer)
{
    ++modalsExpected;
    auto waited = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [this, answer, waited, poll, generation = generation] {
        if (generation != this->generation)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            *waited += PollMs;
            if (*waited < ModalPatienceMs)
                QTimer::singleShot(PollMs, *poll);
            return;
        }
        ++modalsOpened;
        answer(modal);
        // Never leave a test hanging in a nested event loop.
        if (modal->isVisible()) {
            ADD_FAILURE() << "the answer left " << modal->objectName().toStdString() << " open";
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
        }
    };
    QTimer::singleShot(0, *poll);
}

bool MainWindowTest::ModalWasAnswered()
{
    const bool answered = modalsOpened == modalsExpected;
    modalsOpened = modalsExpected = 0;
    ++generation;  // stops the waits still pending
    return answered;
}

QString MainWindowTest::Listing() const { return form1.Memo1->toPlainText(); }
