// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Printing.h"

#include "export/ProgramModule.h"

namespace {

using TPrintWithPreview = void (*)(QWidget* parent, const TPrintJob* job);

}  // namespace

QString PrintModuleName() { return QStringLiteral(NODALIA_PRINT_MODULE); }

bool PrintWithPreview(QWidget* parent, const TPrintJob& job)
{
    static const auto print
        = reinterpret_cast<TPrintWithPreview>(ProgramModuleFunction(PrintModuleName(), "NodaliaPrintWithPreview"));
    if (print == nullptr)
        return false;
    print(parent, &job);
    return true;
}
