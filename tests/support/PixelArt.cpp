// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PixelArt.h"

#include <cassert>
#include <cstring>

namespace {

// Turns pixels into rows of characters and such rows back into an image. One table of four opaque
// colours serves both ways: PixelArt finds the character for a colour, FromPixelArt the colour for
// a character. ColourCounts does without the table and tallies whatever colours an area holds.
struct Symbol {
    char c;
    QRgb colour;
};
constexpr Symbol Symbols[] = {
    {'.', qRgb(255, 255, 255)},
    {'#', qRgb(0, 0, 0)},
    {'B', qRgb(0, 0, 202)},
    {'b', qRgb(0, 0, 255)},
};

}  // namespace

std::string PixelArt(const QImage& image, const QRect& area)
{
    std::string art;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // The newline comes before each row, so a white pixel beside a black one gives "\n.#".
        art += '\n';
        for (int x = area.left(); x <= area.right(); ++x) {
            // The table's qRgb colours have alpha 255, so alpha is forced to match.
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            // Stays '?' for a colour outside the table, which FromPixelArt does not accept back.
            char c = '?';
            for (const Symbol& s : Symbols) {
                if (s.colour == pixel)
                    c = s.c;
            }
            art += c;
        }
    }
    return art;
}

std::string PixelArt(const QImage& image) { return PixelArt(image, image.rect()); }

QImage FromPixelArt(std::initializer_list<const char*> rows)
{
    const int height = static_cast<int>(rows.size());
    // The first row sets the width that every other row must have.
    const int width = height == 0 ? 0 : static_cast<int>(std::strlen(*rows.begin()));
    QImage image(width, height, QImage::Format_RGB32);
    int y = 0;
    for (const char* row : rows) {
        assert(static_cast<int>(std::strlen(row)) == width);
        for (int x = 0; x < width; ++x) {
            QRgb colour = 0;
            bool known = false;
            for (const Symbol& s : Symbols) {
                if (s.c == row[x]) {
                    colour = s.colour;
                    known = true;
                }
            }
            assert(known);
            (void)known;
            image.setPixel(x, y, colour);
        }
        ++y;
    }
    return image;
}

std::map<QRgb, int> ColourCounts(const QImage& image, const QRect& area)
{
    // Keys are opaque, so pixels differing only in alpha share a count.
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    return counts;
}
