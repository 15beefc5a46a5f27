// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/SvgDevice.h"

#include "export/ProgramModule.h"

namespace {

using TNewSvgDevice = QPaintDevice* (*)(QIODevice* output, int side, int dpi, const QString* title);

}  // namespace

QString SvgModuleName() { return QStringLiteral(NODALIA_SVG_MODULE); }

std::unique_ptr<QPaintDevice> NewSvgDevice(QIODevice& output, int side, int dpi, const QString& title)
{
    static const auto newDevice
        = reinterpret_cast<TNewSvgDevice>(ProgramModuleFunction(SvgModuleName(), "NodaliaNewSvgDevice"));
    if (newDevice == nullptr)
        return nullptr;
    return std::unique_ptr<QPaintDevice>(newDevice(&output, side, dpi, &title));
}
