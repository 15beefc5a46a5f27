#include "Fonts.h"

#include <QFontDatabase>

namespace {

// Asking fontconfig for a family it lacks costs start-up time in alias
// lookups, so a missing family is replaced by the system's default.
QFont FromFamily(const QString& family, QFontDatabase::SystemFont fallback, int pointSize, bool bold)
{
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : QFontDatabase::systemFont(fallback);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont SansFont(int pointSize, bool bold)
{
    return FromFamily(QStringLiteral("Liberation Sans"), QFontDatabase::GeneralFont, pointSize, bold);
}

QFont MonoFont(int pointSize, bool bold)
{
    return FromFamily(QStringLiteral("Liberation Mono"), QFontDatabase::FixedFont, pointSize, bold);
}

QFont BoardFont()
{
    QFont font = SansFont(8);
    font.setPixelSize(11);
    return font;
}
