// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Fonts.h"

#include <QFontDatabase>

namespace {

// Asking fontconfig for a family it lacks costs start-up time in alias
// lookups, so a missing family is replaced by the system's default.
QFont Resolved(const QString& family, QFontDatabase::SystemFont fallback)
{
    return QFontDatabase::hasFamily(family) ? QFont(family) : QFontDatabase::systemFont(fallback);
}

QFont Sized(QFont font, int pointSize, bool bold)
{
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace

// Each family is looked up once per run.
QFont SansFont(int pointSize, bool bold)
{
    static const QFont sans = Resolved(QStringLiteral("Liberation Sans"), QFontDatabase::GeneralFont);
    return Sized(sans, pointSize, bold);
}

QFont MonoFont(int pointSize, bool bold)
{
    static const QFont mono = Resolved(QStringLiteral("Liberation Mono"), QFontDatabase::FixedFont);
    return Sized(mono, pointSize, bold);
}

QFont BoardFont()
{
    QFont font = SansFont(8);
    font.setPixelSize(11);
    // Board text stays in its own colour, with no blended edge pixels, on
    // screen and in the saved picture alike.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
