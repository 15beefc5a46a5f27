// SPDX-License-Identifier: GPL-3.0-or-later
// Where a label beside a node goes on a drawing of the board: where nothing else is drawn.
#pragma once

#include "core/BoardModel.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

// What a drawing of the board shows, in board pixels (y downwards): every
// node as a ball of BallRadius, every link as a line between the centres,
// and boxes (the weights, and labels already placed).
struct TDrawnBoard {
    std::vector<QPointF> Balls;
    double BallRadius = 0;
    std::vector<QLineF> Lines;
    std::vector<QRectF> Boxes;
};

// model's nodes and links as a drawing draws them, each link's weight in the
// box weightBox gives for its ends (the lower number first).
TDrawnBoard DrawnBoardOf(const TBoardModel& model, double ballRadius,
                         const std::function<QRectF(int a, int b)>& weightBox);

// The box of a label of size beside the ball centred at node: of the places
// around it, tried from the ball outwards and at each distance above, below,
// right and left, then the sides between, then every other direction, the
// first that keeps clearance from every ball, line and box of drawn and lies
// within bounds, among those nearer to node than to any other ball (so that
// it reads as node's) where there is one, else among all. Where every place
// meets something, the one that meets fewest.
QRectF PlaceLabel(QPointF node, QSizeF size, const TDrawnBoard& drawn, const QRectF& bounds, double clearance);

// The labels of the start and the end: "inicio" beside the start, "fin"
// beside the end ("inicio, fin" beside a node that is both), each placed by
// PlaceLabel on the board's square, clear of drawn and of each other; size
// gives the box a text takes.
struct TEndLabel {
    int Node = NoNode;
    QString Text;
    QRectF Box;
};
std::vector<TEndLabel> PlaceEndLabels(const TBoardModel& model, TDrawnBoard drawn,
                                      const std::function<QSizeF(const QString& text)>& size, double clearance);
