// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's SVG writer behind one plain function, built as a module of its own that
// the program loads when it first writes an SVG (see SvgDevice.h).
#include <QSvgGenerator>

extern "C" Q_DECL_EXPORT QPaintDevice* NodaliaNewSvgDevice(QIODevice* output, int side, int dpi, const QString* title)
{
    auto* svg = new QSvgGenerator;
    svg->setOutputDevice(output);
    svg->setSize(QSize(side, side));
    svg->setViewBox(QRect(0, 0, side, side));
    svg->setResolution(dpi);
    svg->setTitle(*title);
    return svg;
}
