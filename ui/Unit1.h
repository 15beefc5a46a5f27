// The main window: the board, the tools, the route listing and the board commands.
#pragma once

#include "BoardModel.h"
#include "BoardPainter.h"
#include "Cursors.h"
#include "ToolMode.h"

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QFileDialog;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TBoardView;
class TForm2;
class TForm3;

// Commands that open the About box; they arrive from the window's context
// menu (cmAboutMain) and from the Help key (cmAboutApp).
enum TCommandCode : int { cmAboutApp = 0xE010, cmAboutMain = 0xE020 };

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The weight dialog and the About box live as long as this window.
    void UseDialogs(TForm2& weightDialog, TForm3& aboutBox);

    // Back to the empty board: fresh picture, empty model, listing and labels.
    void ResetBoard();
    // Places dialog centred over this window.
    void CenterOnMain(QWidget& dialog) const;
    // Runs a command code; codes that are not ours are ignored.
    void SystemCommand(int code);

    // Gesture state.
    bool Dragging = false;
    TPoint AnchorPt;
    TPoint CurrentPt;
    TToolMode ToolMode = tlSelect;
    // The weight of the link being made; the weight dialog writes it.
    std::int32_t LinkWeight = 1;

    TBoardModel Model;
    TBitmap BoardPicture;

    // Controls, named after their role on the window.
    QFrame* Panel1 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QCheckBox* CheckPeso = nullptr;
    QToolButton* Acerca01 = nullptr;
    QFrame* Panel2 = nullptr;
    TBoardView* Image = nullptr;
    QFrame* Panel3 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QLabel* lblEmpiezo = nullptr;
    QLabel* lblFin = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QPushButton* SpeedButton6 = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblResp = nullptr;
    QToolButton* btnGuardarGrafo = nullptr;
    QFileDialog* SD01 = nullptr;  // made on first save

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CreateControls();
    void About();
    void SetBoardCursor(TCursorSlot slot);
    void ShowNode(QLabel* label, int node);

    // Tools and gestures.
    void ChooseTool(TToolMode mode, TCursorSlot cursor);
    // The select tool, shown as chosen, as after a pick or a command.
    void ReturnToArrowTool();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void ImageMouseDown(TPoint p);
    void ImageMouseMove(TPoint p);
    void ImageMouseUp(TPoint p);
    void PlaceNode(TPoint p);
    void CreateLink(int s, int t);

    // Board commands.
    void SpeedButton5Click();
    void SpeedButton6Click();
    void btnGuardarGrafoClick();
    QFileDialog& SaveDialog();

    TCanvas BoardCanvas{BoardPicture};
    TBitmap BallBitmap;
    TBitmap RouteBallBitmap;
    TBoardPainter Painter{Model, ToolMode, BoardCanvas, BallBitmap, RouteBallBitmap};
    TCursorTable Cursors;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
};
