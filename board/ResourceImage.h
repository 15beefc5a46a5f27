// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures built into the program.
#pragma once

#include <QImage>
#include <QString>

// The embedded picture `name` (":/BMPBOLA", ":/glyphs/ball.png"), stored in
// `format` ("BMP" or "PNG"). Qt reads those two itself; letting it guess or
// match the format instead would load every image format plugin, which costs
// start-up time. Resources are part of the program, so a missing one is a
// programming error.
QImage ReadResourceImage(const QString& name, const char* format);
