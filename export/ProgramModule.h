// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own modules, loaded on first use so that start-up never loads the Qt libraries behind them.
#pragma once

#include <QObject>
#include <QString>

// The module fileName's instance when the module is there, was built with a
// Qt this program can use, and offers the interface iid (which names its
// version); nullptr otherwise. Modules are looked for only next to the
// program and where the installation puts them relative to it, never on a
// search path, and are never unloaded: what they made may outlive any caller.
QObject* ProgramModuleInstance(const QString& fileName, const char* iid);

// The module fileName as TInterface, one declared with Q_DECLARE_INTERFACE.
template <typename TInterface> TInterface* ProgramModule(const QString& fileName)
{
    return qobject_cast<TInterface*>(ProgramModuleInstance(fileName, qobject_interface_iid<TInterface*>()));
}
