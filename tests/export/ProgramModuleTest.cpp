// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ProgramModule.h"
#include "export/SvgDevice.h"
#include "export/SvgModule.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Asks ProgramModule for SVG modules by file name: the current one must draw through the device it
// makes, while an outdated or absent one must give a null pointer.
TEST(ProgramModule, TheModuleOfThisInterfaceDraws)
{
    TSvgModule* module = ProgramModule<TSvgModule>(SvgModuleName());
    ASSERT_NE(module, nullptr);
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    {
        // Declared before the painter, so it is destroyed after it; both are gone at the block's
        // end, before the output is read.
        const std::unique_ptr<QPaintDevice> svg = module->NewSvgDevice(output, 320, 96, QStringLiteral("Grafo"));
        ASSERT_NE(svg, nullptr);
        QPainter painter(svg.get());
        painter.drawText(10, 20, QStringLiteral("14"));
    }
    EXPECT_TRUE(output.data().contains("<title>Grafo</title>")) << output.data().toStdString();
    EXPECT_TRUE(output.data().contains(">14<"));
}

// A module built for another version of the interface, or none at all, is
// refused, and the older one is not even loaded.
TEST(ProgramModule, OtherVersionsAndMissingModulesAreRefused)
{
    EXPECT_EQ(ProgramModule<TSvgModule>(QStringLiteral(NODALIA_OLD_SVG_MODULE)), nullptr);
    // Must come before the direct load below, which sets this variable for the whole process.
    EXPECT_FALSE(qEnvironmentVariableIsSet("NODALIA_OLD_MODULE_LOADED"));
    EXPECT_EQ(ProgramModule<TSvgModule>(QStringLiteral("nodalia-nada.so")), nullptr);
    EXPECT_NE(ProgramModuleInstance(QStringLiteral(NODALIA_OLD_SVG_MODULE), "io.github.nodalia.SvgModule/0"), nullptr)
        << "the module itself is sound: only its version keeps it out";
    // Shows that loading does set the variable, so its absence above means something.
    EXPECT_TRUE(qEnvironmentVariableIsSet("NODALIA_OLD_MODULE_LOADED"));
}

}  // namespace
