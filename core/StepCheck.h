// SPDX-License-Identifier: GPL-3.0-or-later
// A student's steps of the route search checked against every run it may take, each mistake as values.
#pragma once

#include "core/StepTrace.h"
#include "core/WrittenLabel.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Why the node a step settles is wrong.
enum class TNodeRule : std::uint8_t {
    NotANode,  // no node of the board has that number (0 included)
    NoneWritten,  // the node's cell is blank
    NotANumber,  // the node's cell holds something else than a number
    NotTheStart,  // the first step settles the start
    AlreadySettled,  // an earlier step settled it
    Unreached,  // its distance is still ∞
    NotNearest,  // an unsettled node has a smaller distance
};

struct TNodeMistake {
    TNodeRule Rule = TNodeRule::NotANode;
    int Written = NoNode;  // the number written; NoNode when none was
    int Right = NoNode;  // the start, or the lowest-numbered of the nearest
    std::int32_t WrittenDist = NoLink;  // Written's distance before the step
    std::int32_t RightDist = NoLink;  // Right's: the least
    std::string WrittenText{};  // with NotANumber, what was written instead

    friend bool operator==(const TNodeMistake&, const TNodeMistake&) = default;
};

// Why a label is wrong. Below, u is the node the step settles, d(u) its
// distance and w the weight of the link from u to the label's node.
enum class TLabelRule : std::uint8_t {
    Unreadable,  // blank, or not a label
    StartLabel,  // the start begins at distance 0 with no node before
    Lowered,  // d(u) + w is less than the distance before: the label becomes d(u) + w through u
    WrongVia,  // the distance is right, the node before is not
    NotLowered,  // d(u) + w is not less than the distance before: the label stays
    NotLinked,  // u has no link to the node: the label stays
    AlreadySettled,  // a settled node's label stays
    Settling,  // u keeps its label as it is settled
    NotSettled,  // marked settled ("*") before it is
};

struct TLabelMistake {
    int Node = NoNode;
    TLabelRule Rule = TLabelRule::Unreadable;
    TWrittenLabel Written;
    TNodeLabel Right;  // after the step
    TNodeLabel Before;  // before it; unreached for every node at the first step
    int Settled = NoNode;  // u
    std::int32_t SettledDist = 0;  // d(u)
    std::int32_t Weight = NoLink;  // w; NoLink when u has no link to the node

    friend bool operator==(const TLabelMistake&, const TLabelMistake&) = default;
};

// One written step checked: its cells are the settled node and the n labels.
struct TRowVerdict {
    std::optional<TNodeMistake> Node;
    std::vector<TLabelMistake> Labels;  // in node order
    int Right = 0;  // cells right

    bool AllRight() const { return !Node && Labels.empty(); }
};

// The search from start as a student takes it, step by step. Where several
// nodes are nearest, any of them may be settled and the rest of the search
// follows that choice; a wrong node is never taken.
class TStudentRun {
public:
    TStudentRun(const TWeightMatrix& weights, int start, int n);

    int NodeCount() const { return n; }
    int Start() const { return start; }
    // The same number whatever is chosen among the nearest.
    int StepCount() const { return int(run.size()); }
    int StepsTaken() const { return int(choices.size()); }
    bool Done() const { return StepsTaken() == StepCount(); }
    // The steps taken, then the rest as the search takes them by itself.
    const std::vector<TSearchStep>& Steps() const { return run; }

    // The nodes the next step may settle, in increasing order: the start
    // first, then the unsettled reached nodes at the least distance.
    std::vector<int> Nearest() const;
    // What is wrong with settling node in the next step, if anything.
    std::optional<TNodeMistake> CheckNode(int node) const;
    // The same for the node cell of row, which may hold no number at all.
    std::optional<TNodeMistake> CheckNodeCell(const TWrittenRow& row) const;
    // row as the next step: its node, and its labels against the step that
    // settles settles, one of Nearest().
    TRowVerdict CheckRowAs(const TWrittenRow& row, int settles) const;
    // The same against the step that settles row's node when it may, else
    // the one of Nearest() whose step its labels fit best.
    TRowVerdict CheckRow(const TWrittenRow& row) const;
    // Takes the next step, settling node, one of Nearest().
    void Take(int node);

private:
    TWeightMatrix weights;
    int start;
    int n;
    std::vector<int> choices;  // the node each step taken settled
    std::vector<TSearchStep> run;

    TSearchStep NextSettling(int node) const;
};

struct TTableVerdict {
    // The written rows, as far as the search has steps.
    std::vector<TRowVerdict> Rows;
    // The search as the table's choices among the nearest make it.
    std::vector<TSearchStep> Steps;
    std::size_t Missing = 0;  // steps with no row written
    std::size_t Extra = 0;  // rows past the last step
    int Right = 0;
    int Cells = 0;  // (1 + n) a step

    bool AllRight() const { return Right == Cells && Extra == 0; }
};

// rows as the steps of the search from start over nodes 1..n, in order. A
// row whose node is wrong is checked as the step of the nearest node that its
// labels and the next row fit best, so that a slip in the node cell is
// flagged there and nowhere else.
TTableVerdict CheckTable(const TWeightMatrix& weights, int start, int n, std::span<const TWrittenRow> rows);
