// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/BmpHeader.h"

#include <cstdint>
#include <cstring>

// Requires the "BM" mark and 54 bytes, enough for the fixed offsets it reads; otherwise the header
// keeps its defaults and isBmp stays false.
TBmpHeader ReadBmpHeader(const QByteArray& data)
{
    TBmpHeader header;
    auto le32 = [&](int at) {
        std::int32_t v;
        std::memcpy(&v, data.constData() + at, 4);
        return v;
    };
    if (data.size() < 54 || !data.startsWith("BM"))
        return header;
    header.isBmp = true;
    header.infoSize = le32(14);
    header.width = le32(18);
    header.height = le32(22);
    header.bitsPerPixel = static_cast<unsigned char>(data[28]) | static_cast<unsigned char>(data[29]) << 8;
    return header;
}
