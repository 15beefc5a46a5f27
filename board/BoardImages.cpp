// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardImages.h"

#include "board/Canvas.h"

#include <cassert>

namespace {

constexpr int GlyphWidth = 6;
constexpr int GlyphHeight = 9;
// The strip's "1" sits in the right-hand columns of its cell; the rest is cut.
constexpr int OneTrim = 2;
// The strip holds 1..9 then 0, so a digit 0 is the tenth glyph.
constexpr int ZeroGlyph = 10;

// Measured from the bottom-right corner of the board.
constexpr int CreditFromRight = 140;
constexpr int CreditFromBottom = 20;

TBitmap LoadBall(const QString& resource)
{
    TBitmap ball = TBitmap::FromResource(resource);
    ball.SetTransparentAuto();
    return ball;
}

}  // namespace

TBitmap LoadBallBitmap() { return LoadBall(QStringLiteral(":/BMPBOLA")); }

TBitmap LoadRouteBallBitmap() { return LoadBall(QStringLiteral(":/BMPBOLA2")); }

TBitmap NumberBitmap(int n)
{
    assert(n >= 1 && n <= 99);
    // Decoded once: numbers are made for every node painted.
    static const TBitmap strip = TBitmap::FromResource(QStringLiteral(":/BMPNUM"));
    const int digits[] = {n / 10, n % 10};
    const int firstDigit = n >= 10 ? 0 : 1;  // the tens digit is never 0

    TBitmap number(GlyphWidth * (2 - firstDigit), GlyphHeight);
    TCanvas canvas(number);
    int x = 0;
    for (int i = firstDigit; i < 2; ++i) {
        const int glyph = digits[i] == 0 ? ZeroGlyph : digits[i];
        const int trim = glyph == 1 ? OneTrim : 0;
        const int width = GlyphWidth - trim;
        canvas.CopyRect(QRect(x, 0, width, GlyphHeight), strip,
                        QRect((glyph - 1) * GlyphWidth + trim, 0, width, GlyphHeight));
        x += width;
    }
    number.SetSize(x, GlyphHeight);
    number.SetTransparentAuto();
    // The strip's black background turns white, which is then the key colour.
    number.Mask(BoardColours::Black);
    number.SetText(QString::number(n));
    return number;
}

TBitmap ComposeBackground()
{
    TBitmap background = TBitmap::FromResource(QStringLiteral(":/BMPPAL"));
    background.SetSize(BoardSize, BoardSize);
    TCanvas canvas(background);
    PaintBackground(canvas);
    return background;
}

void PaintBackground(TCanvas& canvas)
{
    canvas.Draw(LogoAt, TBitmap::FromResource(QStringLiteral(":/BMPLOGO")));
    PaintCredit(canvas);
}

void PaintCredit(TCanvas& canvas)
{
    canvas.FontColor = BoardColours::CreditGrey;
    canvas.TextOut(QPoint(BoardSize - CreditFromRight, BoardSize - CreditFromBottom), CreditText());
    canvas.FontColor = BoardColours::Black;
}

QString CreditText()
{
    // Built piece by piece so that the credit is not one searchable string.
    const char16_t pieces[] = {u'b', u'y', u' ', u'N', u'o', u'd', u'a', u'l', u'i', u'a'};
    QString text;
    for (char16_t piece : pieces)
        text += QChar(piece);
    return text;
}
