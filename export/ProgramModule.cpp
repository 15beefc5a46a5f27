// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ProgramModule.h"

#include <QCoreApplication>
#include <QPluginLoader>

QObject* ProgramModuleInstance(const QString& fileName, const char* iid)
{
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString& folder : {program, program + QStringLiteral("/" NODALIA_MODULE_DIR)}) {
        QPluginLoader module(folder + u'/' + fileName);
        // The metadata is read without loading the module: one built for
        // another version of the interface is never loaded at all.
        if (module.metaData().value(QStringLiteral("IID")).toString() != QLatin1String(iid))
            continue;
        if (QObject* instance = module.instance())
            return instance;
    }
    return nullptr;
}
