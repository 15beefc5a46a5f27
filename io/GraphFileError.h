// SPDX-License-Identifier: GPL-3.0-or-later
// Why a graph file could not be read or written, in words for the user.
#pragma once

#include <QString>

struct TGraphFileError {
    QString File;  // the name as the user gave it
    qint64 Line = 0;  // 0 when the fault has no line (the file cannot be opened)
    QString Reason;  // Spanish, starting in lower case, without a final stop

    // «File», línea Line: Reason; without the line when Line is 0 (GraphFaultText).
    QString Text() const;
};
