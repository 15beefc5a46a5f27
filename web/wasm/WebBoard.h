// SPDX-License-Identifier: GPL-3.0-or-later
// The board the page edits: the core's model, every change through its Apply.
#pragma once

#include "core/BoardModel.h"

#include <emscripten/val.h>

#include <cstdint>
#include <string>

class TWebBoard {
public:
    void Reset() { model.Reset(); }
    // The new node's number; NoNode when the board is full.
    int AddNode(int x, int y);
    int HitNode(int x, int y) const { return model.HitNode({x, y}); }
    // A tap: the node nearest (x, y) within reach board pixels, or NoNode.
    int NodeNear(int x, int y, int reach) const { return model.NodeNear({x, y}, reach); }
    // A node dragged with the select tool; its links follow.
    void MoveNode(int n, int x, int y);
    int ProposeWeight(int a, int b) const;
    // Links, picks and steps the board cannot hold are refused by Apply.
    void SetLink(int a, int b, int weight) { model.Apply(TStoryStep::SetLink(a, b, weight)); }
    void PickStart(int n) { model.Apply(TStoryStep::PickStart(n)); }
    void PickEnd(int n) { model.Apply(TStoryStep::PickEnd(n)); }
    void FixEnd() { model.Apply(TStoryStep::FixEnd()); }
    // The board's context menu: the link under a point ([a, b], or null) and
    // the edits it offers, each refusing what the board cannot take.
    emscripten::val HitLink(int x, int y) const;
    void DeleteNode(int n) { model.DeleteNode(n); }
    void DeleteLink(int a, int b) { model.DeleteLink(a, b); }
    void ChangeWeight(int a, int b, std::int32_t weight) { model.ChangeWeight(a, b, weight); }

    int NodeCount() const { return model.NodeCount; }
    int StartNode() const { return model.StartNode; }
    int EndNode() const { return model.EndNode; }
    bool EndFollowsLast() const { return model.EndFollowsLast; }

    // The board in words for screen readers: one node with its links and
    // part ("" for a number that is no node), and every node, one a line.
    std::string NodeSummaryOf(int n) const;
    std::string NodeListText() const;

    std::string NodesJson() const;
    std::string LinksJson() const;
    std::string StoryJson() const;
    // A story from the page (its own storage, an undo snapshot), as StoryJson
    // writes it. Not trusted: what is not a list of steps of that shape is
    // refused whole (false), the board left empty; of a list, a step of a kind
    // not known or one the board cannot take (Apply) is left out.
    bool Replay(const emscripten::val& steps);

    // The route command: {found, nodes, cost, listing}.
    emscripten::val Route();
    // The board in words for screen readers (BoardSummary), with the route
    // Route last found when withRoute.
    std::string Summary(bool withRoute) const;
    // The search from the start, step by step (StepsJson); "[]" without a start.
    std::string TraceJson() const;
    // The same as --trace writes it.
    std::string TraceCsv() const;
    // The same as --trace --latex writes it.
    std::string TraceLatex() const;
    // For a spreadsheet, as the step window copies it.
    std::string TraceSpreadsheet() const;

    std::string WriteGraph() const;
    // Opens bytes (a file's, as read) as the board; on a fault the board stays
    // and the answer is the fault as the desktop tells it.
    std::string ReadGraph(const std::string& bytes, const std::string& fileName);
    // The exercise of seed (digits), level ("facil", "media", "dificil") and
    // nodes (0: the level's own count) as the board; false, the board as it
    // was, when the three make no exercise.
    bool LoadExercise(const std::string& seedText, const std::string& levelName, int nodes);

    const TBoardModel& Model() const { return model; }

private:
    TBoardModel model;
};
