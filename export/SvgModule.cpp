// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's SVG writer as a module of its own, which the program loads when it
// first writes an SVG (see SvgDevice.h).
#include "export/SvgModule.h"

#include <QSvgGenerator>
#include <QtPlugin>

namespace {

class TSvgWriter : public QObject, public TSvgModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NodaliaSvgModuleIid)
    Q_INTERFACES(TSvgModule)

public:
    std::unique_ptr<QPaintDevice> NewSvgDevice(QIODevice& output, int side, int dpi,
                                               const QString& title) const override
    {
        auto svg = std::make_unique<QSvgGenerator>();
        svg->setOutputDevice(&output);
        svg->setSize(QSize(side, side));
        svg->setViewBox(QRect(0, 0, side, side));
        svg->setResolution(dpi);
        svg->setTitle(title);
        return svg;
    }
};

}  // namespace

#include "SvgModule.moc"
