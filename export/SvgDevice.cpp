// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgDevice.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using TNewSvgDevice = QPaintDevice* (*)(QIODevice* output, int side, int dpi, const QString* title);

// Looked for only next to the program and where the installation puts it
// relative to the program, never on a search path.
TNewSvgDevice LoadModule()
{
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString& folder : {program, program + QStringLiteral("/" NODALIA_MODULE_DIR)}) {
        // Never unloaded: devices it made may outlive any one caller.
        QLibrary module(folder + u'/' + SvgModuleName());
        if (auto* newDevice = reinterpret_cast<TNewSvgDevice>(module.resolve("NodaliaNewSvgDevice")))
            return newDevice;
    }
    return nullptr;
}

}  // namespace

QString SvgModuleName() { return QStringLiteral(NODALIA_SVG_MODULE); }

std::unique_ptr<QPaintDevice> NewSvgDevice(QIODevice& output, int side, int dpi, const QString& title)
{
    static const TNewSvgDevice newDevice = LoadModule();
    if (newDevice == nullptr)
        return nullptr;
    return std::unique_ptr<QPaintDevice>(newDevice(&output, side, dpi, &title));
}
