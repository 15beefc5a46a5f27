// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

void InstallQtSpanish(QTranslator& texts)
{
    if (texts.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&texts);
}
