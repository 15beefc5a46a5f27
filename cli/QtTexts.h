// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (dialog and message box buttons, help headings) in Spanish.
#pragma once

#include <QTranslator>

// Loads Qt's Spanish translation into texts and installs it in the running
// application; texts must outlive the application. Without the translation
// installed on the system, Qt's English stays.
void InstallQtSpanish(QTranslator& texts);
