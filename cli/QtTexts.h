// SPDX-License-Identifier: GPL-3.0-or-later
// Spanish whatever the system's locale: Qt's own texts, dates, numbers and file types.
#pragma once

#include <QTranslator>

// Makes Spanish (Spain) the locale Qt reads from the environment, so that
// dates, sizes and decimal commas in Qt's dialogs are Spanish under any system
// locale (C, C.UTF-8, en_US, ...). Call before the application object exists.
void UseSpanishLocale();

// Qt's Spanish translation, with the few texts it lacks. Installed in the
// running application while it lives; without the translation installed on
// the system, Qt's English stays.
class TQtSpanish {
public:
    TQtSpanish();
    ~TQtSpanish();
    TQtSpanish(const TQtSpanish&) = delete;
    TQtSpanish& operator=(const TQtSpanish&) = delete;

private:
    // Texts that Qt's translation has under the names of older versions of
    // their classes only, such as the file dialog's "Folder".
    class TMissingTexts : public QTranslator {
    public:
        QString translate(const char* context, const char* sourceText, const char* disambiguation,
                          int n) const override;
        bool isEmpty() const override { return false; }
    };

    TMissingTexts missing;
    QTranslator qtbase;
};
