// SPDX-License-Identifier: GPL-3.0-or-later
// Printing without Qt's print support at start-up: it comes in with the program's own module on first use.
#pragma once

#include "export/PrintJob.h"

class QWidget;

// Opens the system's print dialog with a preview of job, over parent, and
// returns once the user printed or gave up. False when the module cannot be
// loaded.
bool PrintWithPreview(QWidget* parent, const TPrintJob& job);

// The module's file name, for what to say when it is missing.
QString PrintModuleName();
