// A main window with its two dialogs, as the program starts them, and ways to
// use it as a person would: clicks, drags and answers to the dialogs it opens.
#pragma once

#include "BoardView.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    TForm1 form1;
    TForm2 form2{form1.LinkWeight, &form1};
    TForm3 form3{&form1};

    void Click(QWidget* button);
    void Press(TPoint p);
    void Move(TPoint p);
    void Release(TPoint p);
    // Press at from, move in a few steps and release at to, on the board.
    void Drag(TPoint from, TPoint to);
    // Places nodes with the insert tool.
    void PlaceNodes(std::initializer_list<TPoint> points);

    // Runs answer on the next modal window to open, which answer must close.
    // The test fails if none opens, or if answer leaves it open.
    void OnNextModal(std::function<void(QWidget*)> answer);
    // After the code that should open it: whether a modal window came and went.
    bool ModalWasAnswered();

    QImage BoardImage() const { return form1.BoardPicture.Image(); }
    QString Listing() const;

private:
    int modalsOpened = 0;
    int modalsExpected = 0;
    int generation = 0;
};
