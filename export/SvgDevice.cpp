// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/SvgDevice.h"

#include "export/ProgramModule.h"
#include "export/SvgModule.h"

// Names the SVG module's file and passes each drawing request to the TSvgModule found in it, or
// answers null without one.
QString SvgModuleName() { return QStringLiteral(NODALIA_SVG_MODULE); }

std::unique_ptr<QPaintDevice> NewSvgDevice(QIODevice& output, int side, int dpi, const QString& title)
{
    // Looked up on the first call only; the result, null included, is kept for every later call.
    static const TSvgModule* const module = ProgramModule<TSvgModule>(SvgModuleName());
    return module != nullptr ? module->NewSvgDevice(output, side, dpi, title) : nullptr;
}
