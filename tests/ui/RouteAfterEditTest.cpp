// SPDX-License-Identifier: GPL-3.0-or-later
// After any change of the board, no route of the board as it was stays listed,
// measured or told: the cases every edition's tests share.
#include "tests/ui/MainWindowFixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// A missing or unreadable file gives an empty object after the failed expectation, and the test
// then stops at its check that there are cases.
QJsonObject Cases()
{
    QFile file(QStringLiteral(NODALIA_SOURCE_ROOT "/tests/data/edits/after-route.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

class RouteAfterEditTest : public MainWindowTest {
protected:
    TPoint At(int n) const { return document.Model().NodePos[n]; }
    // The middle of the link, where a context menu finds the link and not one of its ends. Nodes
    // at (40,60) and (160,220) give (100,140).
    TPoint Between(int a, int b) const { return {(At(a).X + At(b).X) / 2, (At(a).Y + At(b).Y) / 2}; }

    QString Description() const
    {
        // Read through the accessibility interface, as a screen reader would get it, and not from
        // the widget's own properties.
        return QAccessible::queryAccessibleInterface(form1.Image)->text(QAccessible::Description);
    }

    // The route shows in three places: the listing, the distance label and the board's accessible
    // description. These are expectations and not assertions, so one stale place does not hide
    // another.
    void Expect(const QJsonObject& shown)
    {
        // The listing's lines end in CR LF; the text box gives back its lines.
        EXPECT_EQ(Listing(), shown[QStringLiteral("listing")].toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(form1.lblResp->text(), shown[QStringLiteral("distance")].toString());
        EXPECT_EQ(Description(), shown[QStringLiteral("description")].toString());
    }

    // The edit as a person makes it in this window.
    void Make(const QJsonObject& edit)
    {
        const QString kind = edit[QStringLiteral("do")].toString();
        // A key that is absent or not a number reads as 0.
        const auto number = [&](const char* key) { return edit[QLatin1String(key)].toInt(); };
        if (kind == QStringLiteral("deleteNode")) {
            ContextMenu(At(number("node")), QStringLiteral("Borrar nodo %1").arg(number("node")));
        } else if (kind == QStringLiteral("changeWeight")) {
            const QString weight = QString::number(number("weight"));
            // Set before the menu is used, because choosing the entry opens the dialog and the
            // call does not come back until it closes. The weight is captured by value.
            OnNextModal([weight](QWidget* modal) {
                auto* field = modal->findChild<QLineEdit*>(QStringLiteral("Edit1"));
                QTest::keyClicks(field, weight);
                QTest::keyClick(field, Qt::Key_Return);
            });
            ContextMenu(Between(number("from"), number("to")), QStringLiteral("Cambiar peso…"));
            EXPECT_TRUE(ModalWasAnswered());
        } else if (kind == QStringLiteral("deleteLink")) {
            ContextMenu(Between(number("from"), number("to")), QStringLiteral("Borrar enlace"));
        } else if (kind == QStringLiteral("moveNode")) {
            // The tool comes first: the same drag with the link tool would draw a link.
            Click(form1.SpeedButton7);
            Drag(At(number("node")), {number("x"), number("y")});
        } else if (kind == QStringLiteral("placeNode")) {
            PlaceNodes({{number("x"), number("y")}});
        } else if (kind == QStringLiteral("link")) {
            // Unchecked so that the release makes the link at once, with no weight dialog to
            // answer.
            form1.CheckPeso->setChecked(false);
            Click(form1.SpeedButton2);
            Drag(At(number("from")), At(number("to")));
        } else if (kind == QStringLiteral("pickStart") || kind == QStringLiteral("pickEnd")) {
            Click(kind == QStringLiteral("pickStart") ? form1.SpeedButton3 : form1.SpeedButton4);
            Press(At(number("node")));
            Release(At(number("node")));
        } else if (kind == QStringLiteral("undo")) {
            Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        } else if (kind == QStringLiteral("newGraph")) {
            Click(form1.SpeedButton6);
        } else {
            // A misspelt kind must fail here, or the case would run with no edit made at all.
            ADD_FAILURE() << "no such edit: " << kind.toStdString();
        }
    }
};

TEST_F(RouteAfterEditTest, NoEditLeavesTheRouteOfTheBoardAsItWas)
{
    const QJsonObject table = Cases();
    const QString board = QStringLiteral(NODALIA_SOURCE_ROOT "/") + table[QStringLiteral("board")].toString();
    const QJsonArray cases = table[QStringLiteral("cases")].toArray();
    // Without cases the loop below would pass having checked nothing.
    ASSERT_FALSE(cases.isEmpty());
    for (const QJsonValue& value : cases) {
        const QJsonObject c = value.toObject();
        SCOPED_TRACE(c[QStringLiteral("name")].toString().toStdString());
        // Each case loads the board again, since the edit of the case before has changed it.
        Click(form1.SpeedButton6);
        ASSERT_TRUE(form1.OpenGraphFile(board));
        Click(form1.SpeedButton5);
        // The route must be seen to be there before the edit. Otherwise a search that showed
        // nothing could pass for a route properly cleared.
        Expect(table[QStringLiteral("searched")].toObject());
        Make(c[QStringLiteral("edit")].toObject());
        // The case object itself carries the expected listing, distance and description, next to
        // its name and edit.
        Expect(c);
    }
}

}  // namespace
