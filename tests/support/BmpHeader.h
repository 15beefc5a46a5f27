// SPDX-License-Identifier: GPL-3.0-or-later
// What a BMP file's headers say, to check how a picture was saved.
#pragma once

#include <QByteArray>

struct TBmpHeader {
    bool isBmp = false;
    int width = 0, height = 0, bitsPerPixel = 0, infoSize = 0;
};

// The headers at the start of data; isBmp is false when data is no BMP.
TBmpHeader ReadBmpHeader(const QByteArray& data);
