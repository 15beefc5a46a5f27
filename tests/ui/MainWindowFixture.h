// SPDX-License-Identifier: GPL-3.0-or-later
// A main window as the program starts it, and ways to use it as a person
// would: clicks, drags and answers to the dialogs it opens.
#pragma once

#include "tests/support/QtPrinters.h"
#include "ui/BoardView.h"
#include "ui/SideWindows.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <gtest/gtest.h>

#include <QTest>

#include <QMenu>

#include <functional>

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    TForm1 form1;
    // The board the window edits; tests read it and undo through it.
    TBoardDocument& document = form1.Document();
    const TBoardGestures& gestures = form1.Gestures();
    TSideWindows& sideWindows = form1.SideWindows();

    void Click(QWidget* button);
    void Press(TPoint p);
    void Move(TPoint p);
    void Release(TPoint p);
    // Press at from, move in a few steps and release at to, on the board.
    void Drag(TPoint from, TPoint to);
    // Places nodes with the insert tool.
    void PlaceNodes(std::initializer_list<TPoint> points);
    // Nodes at (40,60), (160,60) and (160,220), 1-2 and 2-3 linked with their
    // proposed weights without asking, then the arrow tool.
    void DrawThreeNodeChain();

    // Runs answer on the next modal window to open, which answer must close.
    // The test fails if none opens, or if answer leaves it open.
    void OnNextModal(std::function<void(QWidget*)> answer);
    // Types fileName into the next file dialog and confirms it.
    void OnNextFileDialog(const QString& fileName);
    // The same for the next popup menu.
    void OnNextPopup(std::function<void(QMenu*)> answer);
    // After the code that should open it: whether every modal window or popup
    // expected came and went.
    bool ModalWasAnswered();

    // Opens the context menu at p on the board and clicks its item named text,
    // or closes it when text is empty; the test fails when there is no such
    // item. Returns the texts of all its items.
    QStringList ContextMenu(TPoint p, const QString& text = {});
    // The same for the context menu of widget at p, in its own coordinates.
    QStringList ContextMenuOf(QWidget* widget, QPoint p, const QString& text = {});
    // Presses the keys of a shortcut on the main window.
    void Shortcut(const QKeySequence& keys);

    QImage BoardImage() const { return document.Picture().Image(); }
    QString Listing() const;

private:
    void OnNextWindow(std::function<QWidget*()> find, std::function<void(QWidget*)> answer);

    int modalsOpened = 0;
    int modalsExpected = 0;
    int generation = 0;
};
