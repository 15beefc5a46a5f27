// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

void UseSpanishLocale()
{
    // Qt takes its locale from these, LC_ALL first; the C library, which
    // Qt asks only about the character set, keeps working where no Spanish
    // locale is installed, as Qt then settles on UTF-8 by itself.
    qputenv("LC_ALL", "es_ES.UTF-8");
    qputenv("LANGUAGE", "es");
}

QString TQtSpanish::TMissingTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    struct TText {
        const char* Context;
        const char* English;
        const char* Spanish;
    };
    static const TText texts[] = {
        {"QAbstractFileIconProvider", "Folder", "Carpeta"},
        {"QAbstractFileIconProvider", "Drive", "Unidad"},
        {"QAbstractFileIconProvider", "Unknown", "Desconocido"},
    };
    for (const TText& text : texts)
        if (std::strcmp(context, text.Context) == 0 && std::strcmp(sourceText, text.English) == 0)
            return QString::fromUtf8(text.Spanish);
    return {};
}

TQtSpanish::TQtSpanish()
{
    // The translator installed last is asked first: Qt's own, then ours.
    QCoreApplication::installTranslator(&missing);
    if (qtbase.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtbase);
}

TQtSpanish::~TQtSpanish()
{
    QCoreApplication::removeTranslator(&qtbase);
    QCoreApplication::removeTranslator(&missing);
}
