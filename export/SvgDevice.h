// SPDX-License-Identifier: GPL-3.0-or-later
// SVG drawing without Qt's SVG library at start-up: it comes in with the program's own module on first use.
#pragma once

#include <QIODevice>
#include <QPaintDevice>
#include <QString>

#include <memory>

// A square drawing side units a side, one unit 1/dpi inch, written to output
// once painted. Null when the module cannot be loaded: it lies beside the
// program, or where it is installed relative to it.
std::unique_ptr<QPaintDevice> NewSvgDevice(QIODevice& output, int side, int dpi, const QString& title);

// The module's file name, for what to say when it is missing.
QString SvgModuleName();
