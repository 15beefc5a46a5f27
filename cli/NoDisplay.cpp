// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/NoDisplay.h"

#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Text keeps its own copy because the handler's arguments last only for the call. The source file
// and line of a message are not kept.
struct THeldMessage {
    QtMsgType Type;
    const char* Category;  // Qt's categories are names with static storage
    QString Text;
};

// Qt's handler is a plain function with no object behind it, so guard and handler share these two
// variables. They serve one guard at a time: a nested guard would store HoldOrLeave itself in
// passOn.
QtMessageHandler passOn = nullptr;
std::vector<THeldMessage> held;

void HoldOrLeave(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, text});
        return;
    }
    // The platform plugin's failure is fatal and Qt would abort; what it said
    // before ("could not connect to display") is in the message below.
    const QString message = NoDisplayMessage(qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    // Written straight to stderr, because returning from a fatal message would let Qt abort. _Exit
    // runs no destructors or exit handlers, so the guard never passes on the held messages, and
    // the flush has to be done by hand.
    std::fputs(message.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(ExitNoDisplay);
}

// An unset variable and an empty one both arrive as an empty value and give an empty string, which
// the caller leaves out.
QString Named(const char* variable, const QByteArray& value)
{
    return value.isEmpty() ? QString()
                           : QStringLiteral("%1=%2").arg(QLatin1String(variable), QString::fromLocal8Bit(value));
}

}  // namespace

QString NoDisplayMessage(const QByteArray& x11Display, const QByteArray& waylandDisplay)
{
    // With ":0" for X11 and nothing for Wayland, the list holds only "DISPLAY=:0" and the Spanish
    // reason reads "no se pudo usar DISPLAY=:0". With both set they are joined by "ni" or "or".
    QStringList named;
    for (const QString& name : {Named("DISPLAY", x11Display), Named("WAYLAND_DISPLAY", waylandDisplay)})
        if (!name.isEmpty())
            named << name;
    const QString spanishTried = named.isEmpty()
                                     ? QStringLiteral("ni DISPLAY ni WAYLAND_DISPLAY indican una")
                                     : QStringLiteral("no se pudo usar %1").arg(named.join(QStringLiteral(" ni ")));
    const QString englishTried = named.isEmpty()
                                     ? QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY names one")
                                     : QStringLiteral("%1 could not be used").arg(named.join(QStringLiteral(" or ")));
    // Both reasons are filled in by one arg call, so a "%2" inside a variable's value is not taken
    // for a placeholder.
    return QStringLiteral("nodalia: no se encontró ninguna pantalla gráfica (%1).\n"
                          "  Abra Nodalia desde una sesión de escritorio (X11 o Wayland), o indique la pantalla con "
                          "DISPLAY o WAYLAND_DISPLAY.\n"
                          "  Sin pantalla funcionan --route, --trace y --picture; «nodalia --help» los explica.\n"
                          "nodalia: no graphical display was found (%2).\n"
                          "  Start Nodalia from a desktop session (X11 or Wayland), or name the display with "
                          "DISPLAY or WAYLAND_DISPLAY.\n"
                          "  --route, --trace and --picture work without one; \"nodalia --help\" explains them.\n")
        .arg(spanishTried, englishTried);
}

TNoDisplayGuard::TNoDisplayGuard() { passOn = qInstallMessageHandler(HoldOrLeave); }

TNoDisplayGuard::~TNoDisplayGuard()
{
    // The former handler goes back first, so that a message raised during the loop below is not
    // added to the list being walked.
    qInstallMessageHandler(passOn);
    for (const THeldMessage& message : held)
        passOn(message.Type, QMessageLogContext(nullptr, 0, nullptr, message.Category), message.Text);
    held.clear();
}
