// SPDX-License-Identifier: GPL-3.0-or-later
// What the print module offers the program: the system's print dialog, loaded on the first print (see Printing.h).
#pragma once

#include "export/PrintJob.h"

#include <QObject>

class QWidget;

class TPrintModule {
public:
    virtual ~TPrintModule() = default;
    // Opens the print dialog with a preview of job, over parent, and returns
    // once the user printed or gave up.
    virtual void PrintWithPreview(QWidget* parent, const TPrintJob& job) const = 0;
};

// The last number is the interface's version: a module built for another is refused.
#define NodaliaPrintModuleIid "io.github.nodalia.PrintModule/1"
Q_DECLARE_INTERFACE(TPrintModule, NodaliaPrintModuleIid)
