// SPDX-License-Identifier: GPL-3.0-or-later
// The board for documents: exported or copied as a picture, copied as TikZ, printed.
#pragma once

#include "board/BoardDocument.h"

class QFileDialog;
class QWidget;

// Reads the document; dialogs and messages open over window.
class TBoardExports {
public:
    TBoardExports(const TBoardDocument& document, QWidget& window);

    // In the format the user chooses, the picture's pixels or its drawing.
    void ExportPicture();
    // The pixels for any program, and the drawing for those that take SVG.
    void CopyPicture();
    void CopyTikz();
    // The board, with the labelling table of the whole search when withSteps.
    void Print(bool withSteps);

private:
    // Made on first use: file dialogs are costly to build.
    QFileDialog& ExportDialog();

    const TBoardDocument& document;
    QWidget& window;
    QFileDialog* exportDialog = nullptr;
};
