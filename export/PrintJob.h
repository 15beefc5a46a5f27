// SPDX-License-Identifier: GPL-3.0-or-later
// What is printed, as the program hands it to its print module.
#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;

struct TPrintJob {
    QString Title;  // the document's name, as the print queue shows it
    // Paints every page with painter, already begun on device, calling
    // device.newPage() between pages; called again for each preview.
    std::function<void(QPainter& painter, QPagedPaintDevice& device)> Paint;
};
