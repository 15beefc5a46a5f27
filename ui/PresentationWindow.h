// SPDX-License-Identifier: GPL-3.0-or-later
// The projector view: the board enlarged with the step's marks, and the labelling table in large type.
#pragma once

#include "board/BoardDocument.h"
#include "core/BoardModel.h"
#include "core/StepTrace.h"
#include "ui/ProjectorLayout.h"
#include "ui/StepTable.h"

#include <QWidget>

#include <vector>

class QBoxLayout;
class QLabel;
class QScreen;
class QTableWidget;
class TStepPlayer;

// Shows the steps it is given over the document's board, drawn anew at the
// size the screen gives it; the document must outlive it. It runs no search
// of its own. Meant to fill the screen: it lays itself out for whatever size
// it is given. The keys of "Paso a paso" step and play; Escape or F11 closes it.
class TPresentationWindow : public QWidget {
    Q_OBJECT

public:
    explicit TPresentationWindow(const TBoardDocument& document, QWidget* parent = nullptr);

    // Starts over at step 0 with the steps of a search over nodeCount nodes,
    // marking route at the last step (Count 0 for none). When the board has
    // no start or no end, the board goes unmarked and a hint takes the
    // table's place.
    void ShowSearch(std::vector<TSearchStep> steps, int nodeCount, bool hasEnds, const TPathRec& route);

    // Full screen on screen. Its whole area is asked for as well, for a
    // desktop whose window manager ignores the request.
    void Present(QScreen* screen);

    const TStepPlayer& Player() const { return *player; }
    const TProjectorLayout& Layout() const { return layout; }

    QLabel* Board = nullptr;
    QTableWidget* Table = nullptr;
    QLabel* Hint = nullptr;
    QLabel* Caption = nullptr;
    QLabel* Keys = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateControls();
    // Type size, scale and arrangement for the window's size.
    void LayOut();
    // The table and what is written under it at a text height, with the
    // size they take whole.
    QSize WrittenAt(int textPixels);
    // The height the caption and the keys take under a table of width.
    int UnderTable(int width) const;
    QString CaptionText(int step) const;
    // The board, the table's rows up to the step shown and the caption.
    void ShowStep();

    const TBoardDocument& document;
    TStepPlayer* player = nullptr;
    int nodeCount = 0;
    TPathRec route;
    TProjectorLayout layout;
    TTableExtent extent;
    // Where the table (or the hint) may go, beside or below the board.
    QSize tableRoom{0, 0};
    QBoxLayout* arrangement = nullptr;
    QBoxLayout* side = nullptr;
    TStepPages pages;
};
