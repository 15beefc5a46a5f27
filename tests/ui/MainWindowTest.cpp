// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardImages.h"
#include "tests/ui/MainWindowFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Checks the main window from the outside: its starting state and layout, captions, accessible
// names, glyphs, tool buttons, About box and route listing. Each test gets a fresh window from the
// fixture, so label texts or tools it changes do not carry over. The layout test compares with
// fixed coordinates, while the caption, name and glyph tests walk over the children they find, so
// a new button is covered without being listed. The About tests share one helper, which is given
// the action that opens the box.
TEST_F(MainWindowTest, StartsWithAnEmptyBoardAndTheArrowTool)
{
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Trazaruta"));
    EXPECT_EQ(form1.size(), QSize(496, 378));
    EXPECT_EQ(form1.minimumSize(), form1.maximumSize()) << "fixed size";
    EXPECT_EQ(BoardImage(), ComposeBackground().Image());
    EXPECT_EQ(form1.lblEmpiezo->text(), QString());
    EXPECT_EQ(form1.lblFin->text(), QString());
    EXPECT_EQ(form1.lblResp->text(), QStringLiteral("0"));
    EXPECT_TRUE(form1.SpeedButton7->isChecked());
    EXPECT_EQ(gestures.ToolMode(), tlSelect);
    EXPECT_TRUE(Listing().isEmpty());
    EXPECT_TRUE(form1.CheckPeso->isChecked());
    EXPECT_EQ(document.Model().NodeCount, 0);
}

TEST_F(MainWindowTest, ControlsSitWhereTheyBelong)
{
    struct Case {
        QWidget* control;
        QRect geometry;
    };
    const Case cases[] = {
        {form1.Panel1, {0, 0, 496, 34}},           {form1.SpeedButton7, {12, 3, 33, 27}},
        {form1.SpeedButton1, {53, 3, 33, 27}},     {form1.SpeedButton2, {88, 3, 33, 27}},
        {form1.CheckPeso, {131, 7, 136, 17}},      {form1.Acerca01, {460, 3, 33, 27}},
        {form1.Panel2, {3, 39, 332, 332}},         {form1.Image, {5, 5, 320, 320}},
        {form1.Panel3, {340, 40, 153, 54}},        {form1.SpeedButton3, {4, 4, 98, 22}},
        {form1.SpeedButton4, {4, 27, 98, 22}},     {form1.lblEmpiezo, {104, 4, 44, 21}},
        {form1.lblFin, {104, 27, 44, 21}},         {form1.SpeedButton5, {341, 98, 152, 26}},
        {form1.SpeedButton6, {341, 124, 152, 26}}, {form1.Memo1, {340, 167, 152, 163}},
        {form1.lblResp, {388, 333, 55, 20}},       {form1.btnGuardarGrafo, {338, 350, 23, 24}},
    };
    // geometry() counts from the parent widget, not from the window, so a control inside a panel
    // has to be listed with its place in that panel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->geometry(), c.geometry);
        EXPECT_TRUE(c.control->isVisible());
    }
    EXPECT_EQ(form1.Label1->pos(), QPoint(342, 152));
    EXPECT_EQ(form1.Label2->pos(), QPoint(341, 336));
}

// Every caption must fit its control with the fonts the program ships with.
TEST_F(MainWindowTest, EveryCaptionFitsItsControl)
{
    for (QAbstractButton* button : form1.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        SCOPED_TRACE(button->text().toStdString());
        // The ampersand only marks the mnemonic and is not drawn, so it must not add to the
        // measured width.
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        // With a 16 pixel icon and a 50 pixel caption the button must be at least 16 + 4 + 50 + 4
        // = 74 pixels wide.
        const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // Room for the frame on either side.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(shown) + iconWidth + 4, button->width());
        EXPECT_LE(button->fontMetrics().height(), button->height());
    }
    for (QLabel* label : form1.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString() + " " + label->text().toStdString());
        // The number boxes must hold the widest number they can show.
        if (label->text().isEmpty() || label == form1.lblResp)
            label->setText(label == form1.lblResp ? QStringLiteral("99999") : QStringLiteral("30"));
        // Measured after the text is replaced, because an empty box would fit whatever its width.
        // Captions with a text of their own are measured as they are.
        EXPECT_LE(label->sizeHint().width(), label->width());
        EXPECT_LE(label->fontMetrics().height(), label->height());
    }
}

// Screen readers name every control, glyph-only buttons included.
TEST_F(MainWindowTest, EveryControlHasAnAccessibleName)
{
    QList<QWidget*> controls{form1.Image, form1.Memo1, form1.lblEmpiezo, form1.lblFin, form1.lblResp};
    for (QAbstractButton* button : form1.findChildren<QAbstractButton*>())
        controls.append(button);
    // These two start empty, and a label without an accessible name of its own reports its text,
    // so they are filled before being asked.
    form1.lblEmpiezo->setText(QStringLiteral("1"));
    form1.lblFin->setText(QStringLiteral("2"));
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    }
}

// At device pixel ratio 2 a glyph shows its pixels doubled, not blurred.
TEST_F(MainWindowTest, GlyphsStayCrispAtRatioTwo)
{
    for (QAbstractButton* button : form1.findChildren<QAbstractButton*>()) {
        if (button->icon().isNull())
            continue;
        SCOPED_TRACE(button->objectName().toStdString());
        const QImage single
            = button->icon().pixmap(button->iconSize(), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage twice
            = button->icon().pixmap(button->iconSize(), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        // QImage sizes are in device pixels, so a 16 x 16 glyph must come back as 32 x 32 here.
        // The loop below relies on it to stay inside the single image.
        ASSERT_EQ(twice.size(), single.size() * 2);
        for (int y = 0; y < twice.height(); ++y) {
            // Integer division maps each 2 x 2 block to one source pixel: (6, 4), (7, 4), (6, 5)
            // and (7, 5) all compare with (3, 2).
            for (int x = 0; x < twice.width(); ++x)
                ASSERT_EQ(twice.pixel(x, y), single.pixel(x / 2, y / 2)) << x << "," << y;
        }
    }
}

// Compares the mode the gestures report with the checked state of the buttons, since the two could
// drift apart.
TEST_F(MainWindowTest, ToolButtonsExcludeEachOther)
{
    Click(form1.SpeedButton1);
    EXPECT_EQ(gestures.ToolMode(), tlInsertNode);
    Click(form1.SpeedButton2);
    EXPECT_EQ(gestures.ToolMode(), tlConnect);
    EXPECT_TRUE(form1.SpeedButton2->isChecked());
    EXPECT_FALSE(form1.SpeedButton1->isChecked());
    Click(form1.SpeedButton7);
    EXPECT_EQ(gestures.ToolMode(), tlSelect);
    EXPECT_FALSE(form1.SpeedButton2->isChecked());
}

class AboutCommandTest : public MainWindowTest {
protected:
    // Opens the About box through open and checks it shows centred over the main window.
    void ExpectCentredAbout(const std::function<void()>& open)
    {
        QRect shown;
        OnNextModal([&](QWidget* modal) {
            EXPECT_NE(qobject_cast<TForm3*>(modal), nullptr);
            // Read before the click that closes the box, as the pointer is not to be used once the
            // answer is over.
            shown = modal->frameGeometry();
            Click(modal->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1")));
        });
        open();
        ASSERT_TRUE(ModalWasAnswered());
        const QPoint mainCentre = form1.frameGeometry().center();
        // QRect::center rounds down for even sizes (a width of 100 starting at 0 gives 49), so one
        // pixel is tolerated. A Manhattan length of 1 allows it in x or in y, not in both.
        EXPECT_LE((shown.center() - mainCentre).manhattanLength(), 1)
            << "about at " << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    }
};

TEST_F(AboutCommandTest, FromTheButton)
{
    ExpectCentredAbout([&] { Click(form1.Acerca01); });
}

TEST_F(AboutCommandTest, FromTheContextMenu)
{
    // The point (250, 20) falls within the rectangle of CheckPeso, but the event is sent to Panel1
    // itself, so the check box does not receive it first.
    ExpectCentredAbout([&] { ContextMenuOf(form1.Panel1, QPoint(250, 20), QStringLiteral("Acerca de")); });
}

TEST_F(AboutCommandTest, FromTheHelpKey)
{
    ExpectCentredAbout([&] { QTest::keyClick(&form1, Qt::Key_F1); });
}

TEST_F(MainWindowTest, ForeignCommandCodesDoNothing)
{
    form1.SystemCommand(0xF060);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowTest, RouteListingNeverTakesATextCursor)
{
    // A scroll area takes mouse events on its viewport but keys on the widget itself, hence the
    // two targets.
    QTest::mouseClick(form1.Memo1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(form1.Memo1, Qt::Key_A);
    // Only editing and keyboard selection are ruled out; selecting with the mouse is left open.
    EXPECT_FALSE(form1.Memo1->textInteractionFlags() & Qt::TextEditable);
    EXPECT_FALSE(form1.Memo1->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_TRUE(Listing().isEmpty());
}

}  // namespace
