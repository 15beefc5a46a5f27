// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Printing.h"

#include "export/PrintModule.h"
#include "export/ProgramModule.h"

// Passes a print job to the print module, which is looked up by this file name on the first print.
QString PrintModuleName() { return QStringLiteral(NODALIA_PRINT_MODULE); }

bool PrintWithPreview(QWidget* parent, const TPrintJob& job)
{
    // Looked up once per run; a null result is kept too, so later calls return false without
    // retrying.
    static const TPrintModule* const module = ProgramModule<TPrintModule>(PrintModuleName());
    if (module == nullptr)
        return false;
    module->PrintWithPreview(parent, job);
    return true;
}
