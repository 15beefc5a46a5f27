// SPDX-License-Identifier: GPL-3.0-or-later
// An SVG module as an older program built it, for another version of the
// module's interface: the program must refuse it without loading it.
#include <QObject>
#include <QtPlugin>

namespace {

// Set should the module ever be loaded.
const bool Loaded = qputenv("NODALIA_OLD_MODULE_LOADED", "1");

class TOldSvgWriter : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "io.github.nodalia.SvgModule/0")
};

}  // namespace

#include "OldSvgModule.moc"
