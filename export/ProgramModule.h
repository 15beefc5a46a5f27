// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own modules, loaded on first use so that start-up never loads the Qt libraries behind them.
#pragma once

#include <QFunctionPointer>
#include <QString>

// The function symbol of the module fileName, or nullptr when the module or
// the function is missing. Modules are looked for only next to the program
// and where the installation puts them relative to it, never on a search
// path, and are never unloaded: what they made may outlive any one caller.
QFunctionPointer ProgramModuleFunction(const QString& fileName, const char* symbol);
