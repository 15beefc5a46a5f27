// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardImages.h"
#include "tests/support/Patience.h"
#include "ui/Unit3.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// exec()'s result when the test closed a dialog that stayed open.
constexpr int Stayed = 42;

// Checks the about dialog's texts, its layout and the ways to leave it, looking widgets up by
// object name through Child. The first two tests read a dialog that is never shown, while the last
// runs exec() once for each way of leaving and compares its result. Child returns null for an
// unknown name or a wrong type, and most callers dereference it at once, so renaming a widget
// crashes the test rather than failing an expectation.
template <typename T = QWidget> T* Child(const TForm3& dialog, const char* name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

TEST(AboutBox, CaptionTextsAndCredits)
{
    const TForm3 dialog;
    EXPECT_EQ(dialog.objectName(), "Form3");
    EXPECT_EQ(dialog.windowTitle(), "Acerca de ");
    EXPECT_EQ(dialog.size(), QSize(413, 163));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(Child<QLabel>(dialog, "Label1")->text(), "Trazaruta version 1.5");
    EXPECT_EQ(Child<QLabel>(dialog, "Label2")->text(), CreditText());
    EXPECT_FALSE(Child<QLabel>(dialog, "Image1")->pixmap().isNull());

    const auto* memo = Child<QPlainTextEdit>(dialog, "Memo1");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->focusPolicy(), Qt::NoFocus);
    EXPECT_GE(memo->blockCount(), 13);
    EXPECT_LE(memo->blockCount(), 17);
    EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("GNU GPL"))) << "the credits give the licence";
}

TEST(AboutBox, EveryTextFitsAndNothingOverlaps)
{
    const TForm3 dialog;
    const QRect button = Child(dialog, "SpeedButton1")->geometry();
    const QRect memo = Child(dialog, "Memo1")->geometry();
    EXPECT_EQ(button, QRect(303, 11, 100, 26));
    EXPECT_EQ(memo, QRect(12, 63, 389, 90));
    EXPECT_TRUE(dialog.rect().contains(memo));

    // Top to bottom, left of the button and above the credits.
    const char* const beside[] = {"Label1", "Label2", "Label3"};
    // Carries each label's bottom to the next round, so the order of names in beside matters.
    // QRect::bottom() is the last row inside, so a label ending at row 30 lets the next start at
    // 31 but not at 30.
    int previousBottom = 0;
    for (const char* name : beside) {
        SCOPED_TRACE(name);
        const auto* label = Child<QLabel>(dialog, name);
        const QRect geometry = label->geometry();
        EXPECT_GE(geometry.width(), label->sizeHint().width());
        EXPECT_GE(geometry.height(), label->fontMetrics().height());
        EXPECT_LT(geometry.right(), button.left());
        EXPECT_LT(geometry.bottom(), memo.top());
        EXPECT_GT(geometry.top(), previousBottom);
        previousBottom = geometry.bottom();
    }
    EXPECT_LT(Child(dialog, "Image1")->geometry().bottom(), memo.top());
}

TEST(AboutBox, AceptarEscapeAndClosingLeave)
{
    struct Case {
        const char* name;
        void (*leave)(QDialog& dialog, QPushButton* aceptar);
        int result;
    };
    const Case cases[] = {
        {"click", [](QDialog&, QPushButton* aceptar) { QTest::mouseClick(aceptar, Qt::LeftButton); },
         QDialog::Accepted},
        {"Enter", [](QDialog&, QPushButton*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
         QDialog::Accepted},
        {"Space", [](QDialog&, QPushButton*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); },
         QDialog::Accepted},
        {"Escape", [](QDialog&, QPushButton*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
         QDialog::Rejected},
        {"close", [](QDialog& dialog, QPushButton*) { dialog.close(); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm3 dialog;
        auto* aceptar = Child<QPushButton>(dialog, "SpeedButton1");
        // Queued before exec(), because exec() blocks; the timer fires inside the dialog's own
        // event loop.
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog, PatienceMs));
            // The key cases send their key to the focus widget, so they reach the button only if
            // it has the focus once the window is active.
            EXPECT_EQ(QApplication::focusWidget(), aceptar);
            c.leave(dialog, aceptar);
            // A dialog that ignored the action would keep exec() waiting forever. Ending it with
            // Stayed, which is neither Accepted nor Rejected, turns that into a failed comparison.
            if (dialog.isVisible())
                dialog.done(Stayed);
        });
        EXPECT_EQ(dialog.exec(), c.result);
    }
}

}  // namespace
