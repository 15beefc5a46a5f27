// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the board, the tools, the route listing and the board commands.
#pragma once

#include "board/BoardDocument.h"
#include "board/ToolMode.h"
#include "core/BoardModel.h"
#include "ui/BoardExports.h"
#include "ui/BoardGestures.h"
#include "ui/Commands.h"
#include "ui/Cursors.h"
#include "ui/ExerciseCommands.h"
#include "ui/GraphFiles.h"
#include "ui/SideWindows.h"

#include <QWidget>

#include <cstdint>
#include <optional>

class QAction;
class QCheckBox;
class QFileDialog;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QMenu;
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

    // The board being edited.
    TBoardDocument& Document() { return document; }
    // The tools and what they do on the board.
    const TBoardGestures& Gestures() const { return gestures; }
    // The windows beside the board.
    TSideWindows& SideWindows() { return *sideWindows; }
    // Places dialog centred over this window.
    void CenterOnMain(QWidget& dialog) const;
    // Runs a command code; codes that are not ours are ignored.
    void SystemCommand(int code);
    // Shows the graph of a GraphML file, as an undoable change; a file that
    // cannot be read is reported and changes nothing.
    bool OpenGraphFile(const QString& fileName);

    // The weight of the link being made; the weight dialog writes it.
    std::int32_t LinkWeight = 1;

    // The action of the command named name, as the context menu shows it.
    QAction* Command(const char* name) const;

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
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateControls();
    void CreateActions();
    void About();
    void ShowNode(QLabel* label, int node);
    void ShowDistance(const QString& distance);
    // What the board holds, for screen readers: its nodes, links and any
    // route shown.
    void DescribeBoard(const TPathRec* shownRoute = nullptr);

    // Tools and gestures, done by the gestures object.
    void SpeedButton3Click();
    void SpeedButton4Click();
    void ImageMouseDown(TPoint p);
    void ImageMouseMove(TPoint p);
    void ImageMouseUp(TPoint p);
    void ImageActivated(TPoint p);
    // The tool's cursor; the arrow shows as chosen for the tools that last one press.
    void ShowTool(TToolMode mode);
    void ShowBoardFull();
    // The weight of a new link: the one proposed, or when CheckPeso asks for
    // it, the weight dialog's answer.
    std::optional<std::int32_t> AskLinkWeight(std::int32_t proposed);

    // Board commands.
    void SpeedButton5Click();
    void SpeedButton6Click();
    void btnGuardarGrafoClick();
    QFileDialog& SaveDialog();

    // What the panels show as the document changes.
    void ShowBoardChanged();
    void UpdateTitle();

    // Editing on the board.
    void AddBoardItems(QMenu& menu, TPoint p);
    void ChangeWeight(TLinkEnds link);

    TBoardDocument document;
    TBoardGestures gestures{document, [this](std::int32_t proposed) { return AskLinkWeight(proposed); },
                            [this](TPoint p) { return sideWindows->TakePress(p); }};
    TSideWindows* sideWindows = nullptr;
    TCommands* commands = nullptr;
    TBoardExports exports{document, *this};
    TGraphFiles graphFiles{document, *this};
    TExerciseCommands exercises{document, *this};

    TCursorTable Cursors;
    // The weight dialog and the About box, made when first needed rather
    // than before the first paint, and kept as long as this window.
    TForm2& WeightDialog();
    TForm3& AboutBox();
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
};
