// SPDX-License-Identifier: GPL-3.0-or-later
// The document's graph files as the main window offers them: asked for in dialogs, failures told.
#pragma once

#include "board/BoardDocument.h"

#include <QString>

class QWidget;

// Dialogs and messages open over window.
class TGraphFiles {
public:
    TGraphFiles(TBoardDocument& document, QWidget& window);

    // Shows the graph of a GraphML file, as an undoable change; a file that
    // cannot be read is reported and changes nothing.
    bool Open(const QString& fileName);
    void AskAndOpen();
    // To the board's file, or where the user chooses when it has none.
    void Save();
    void SaveAs();

private:
    bool Write(const QString& fileName);

    TBoardDocument& document;
    QWidget& window;
};
