// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/ResourceImage.h"

#include <QImageReader>

#include <cassert>

// Decodes an embedded picture using only the reader of the named format; a debug build stops on a
// null result.
QImage ReadResourceImage(const QString& name, const char* format)
{
    QImageReader reader(name, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    assert(!image.isNull());
    return image;
}
