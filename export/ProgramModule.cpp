// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ProgramModule.h"

#include <QCoreApplication>
#include <QLibrary>

QFunctionPointer ProgramModuleFunction(const QString& fileName, const char* symbol)
{
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString& folder : {program, program + QStringLiteral("/" NODALIA_MODULE_DIR)}) {
        QLibrary module(folder + u'/' + fileName);
        if (const QFunctionPointer function = module.resolve(symbol))
            return function;
    }
    return nullptr;
}
