// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the empty board and a small painted graph as BMP files, to look at
// the board artwork and painting without starting the program.
//   nodalia_board_preview OUTPUT_FOLDER
#include "board/BoardImages.h"
#include "board/BoardPainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

// Reports a failure on stderr with the path and the writer's reason, leaving the exit code to the
// caller.
bool Save(const TBitmap& board, const QString& path)
{
    QImageWriter writer(path, "bmp");
    if (writer.write(board.Image()))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Has to exist before anything is painted, because Qt's font handling depends on it.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    TBoardModel model;
    TToolMode toolMode = tlConnect;
    TBitmap board = ComposeBackground();
    TCanvas canvas(board);
    const TBitmap ball = LoadBallBitmap();
    const TBitmap routeBall = LoadRouteBallBitmap();
    TBoardPainter painter(model, toolMode, canvas, ball, routeBall);
    // Saved before the first node is stamped: the canvas paints into this same bitmap, which is
    // saved again at the end.
    if (!Save(board, out.filePath(QStringLiteral("empty-board.bmp"))))
        return 1;

    // The links below name nodes 1 to 12, so dropping a place means revising them too.
    const TPoint places[] = {{40, 50},   {150, 40},  {270, 90},  {90, 170},  {210, 200}, {60, 280},
                             {250, 290}, {160, 120}, {120, 250}, {290, 200}, {20, 150},  {180, 300}};
    for (TPoint p : places) {
        const int n = model.AddNode(p)->Number;
        painter.StampNode(n, ball);
    }
    const int links[][2] = {{1, 2}, {2, 3}, {1, 4}, {4, 8},  {2, 8},  {8, 5},  {3, 5}, {4, 9},
                            {9, 6}, {9, 7}, {5, 7}, {5, 10}, {11, 6}, {1, 11}, {7, 12}};
    for (const auto& link : links) {
        // The weight goes into the model before the link and its weight are painted.
        model.SetLink(link[0], link[1], model.ProposeWeight(link[0], link[1]));
        painter.PaintLink(link[0], link[1]);
        painter.PaintWeight(link[0], link[1]);
    }
    // The end node must be picked before ShortestRoute, which takes it as input, and the route
    // must be computed before PaintRoute draws it.
    model.PickEnd(7);
    ShortestRoute(model.Weights, model.Route, model.StartNode, model.EndNode, model.NodeCount);
    painter.PaintRoute(model.Route);
    // Exit codes: 0 when both files were written, 1 when a save failed, 2 for wrong usage.
    return Save(board, out.filePath(QStringLiteral("painted-board.bmp"))) ? 0 : 1;
}
