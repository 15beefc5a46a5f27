// SPDX-License-Identifier: GPL-3.0-or-later
// What the SVG module offers the program: Qt's SVG writer, loaded on the first SVG (see SvgDevice.h).
#pragma once

#include <QIODevice>
#include <QObject>
#include <QPaintDevice>
#include <QString>

#include <memory>

class TSvgModule {
public:
    virtual ~TSvgModule() = default;
    // A square drawing side units a side, one unit 1/dpi inch, written to
    // output once painted.
    virtual std::unique_ptr<QPaintDevice> NewSvgDevice(QIODevice& output, int side, int dpi,
                                                       const QString& title) const = 0;
};

// The last number is the interface's version: a module built for another is refused.
#define NodaliaSvgModuleIid "io.github.nodalia.SvgModule/1"
Q_DECLARE_INTERFACE(TSvgModule, NodaliaSvgModuleIid)
