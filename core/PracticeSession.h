// SPDX-License-Identifier: GPL-3.0-or-later
// A practice of the route search: the student takes each step, and is checked, told, scored and summed up.
#pragma once

#include "core/StepCheck.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class TPracticeMode : std::uint8_t {
    NextNode,  // the student names the node each step settles
    WholeRow,  // the student writes each step's row: the node, then every label
};

// One cell of a row as checked. Reason is said after "Mal: ", with its final
// stop; empty when the cell is right.
struct TCellVerdict {
    bool Right = true;
    std::string Reason;

    // As the cell tells it: "Bien", or "Mal: " and the reason.
    std::string Told() const { return Right ? "Bien" : "Mal: " + Reason; }

    friend bool operator==(const TCellVerdict&, const TCellVerdict&) = default;
};

// How the practice went so far.
struct TPracticeScore {
    int RightFirstTime = 0;  // steps taken with no wrong answer before
    int StepsShown = 0;  // steps given away by "Mostrar"
    int NodeMistakes = 0;  // wrong nodes named or written
    int LabelMistakes = 0;  // wrong labels written

    friend bool operator==(const TPracticeScore&, const TPracticeScore&) = default;
};

// What the board marks for the steps taken.
struct TPracticeMarks {
    TSearchStep Step;  // the last step taken
    std::vector<int> Route;  // start to end once the search is over; empty before, or when the end is not reached
};

// One practice on one board, from its start, until the search is over. Every
// answer is checked through TStudentRun: where several nodes are nearest, any
// of them is right and the rest follows that choice. A board change or
// "Repetir" makes a new session. Texts are Spanish, UTF-8, as the practice
// window and the web page show them.
class TPracticeSession {
public:
    // Wrong answers to a step before "Mostrar" may give it away.
    static constexpr int TriesBeforeShowing = 2;

    // The board's weights over nodes 1..nodeCount, its start (NoNode: nothing
    // to practise) and its end (NoNode: no route to tell at the end).
    TPracticeSession(const TWeightMatrix& weights, int start, int end, int nodeCount,
                     TPracticeMode mode = TPracticeMode::NextNode);

    TPracticeMode Mode() const { return mode; }
    int NodeCount() const { return nodeCount; }
    bool HasStart() const { return run.has_value(); }
    // A start, and steps left to take.
    bool Practising() const { return run && !run->Done(); }
    bool Done() const { return run && run->Done(); }
    int StepsTaken() const { return run ? run->StepsTaken() : 0; }
    int StepCount() const { return run ? run->StepCount() : 0; }
    // A step taken, 0 <= step < StepsTaken().
    const TSearchStep& TakenStep(int step) const;

    // What to do now: "Paso 2: ¿qué nodo se fija ahora? …", "Búsqueda terminada.", …
    std::string Instruction() const;
    // What the last answer was told; empty before the first.
    const std::string& Feedback() const { return feedback; }
    // Whether "Mostrar" may give the step away.
    bool CanShow() const { return Practising() && wrongTries >= TriesBeforeShowing; }
    TPracticeScore Score() const { return score; }

    // With NextNode: a press on the board over hitNode (NoNode: over no node).
    // A second press on the node just settled is no answer.
    void AnswerClick(int hitNode);
    // With NextNode: the node's number as typed.
    void AnswerTyped(const std::string& text);

    // With WholeRow: the cells the row of the step under way starts from, the
    // node's first (empty), then each label as the row before left it.
    std::vector<std::string> RowToWrite() const;
    // With WholeRow: the row written, in the cells RowToWrite gives. Takes the
    // step when all is right; gives whether it did.
    bool CheckRow(const std::vector<std::string>& cells);
    // The last row checked, a verdict per cell; empty once its step is taken.
    const std::vector<TCellVerdict>& CellVerdicts() const { return cellVerdicts; }

    // "Mostrar": takes the step as the search does, when CanShow().
    void ShowStep();

    // The cheapest route from the start to the end, once the search is over
    // and reaches the end; empty otherwise.
    std::vector<int> Route() const;
    // nullopt before the first step.
    std::optional<TPracticeMarks> Marks() const;
    // Once the search is over: the route and its distance, the nodes never
    // reached, and how it went, a line each; empty before.
    std::string Summary() const;

private:
    void AnswerNode(int node);
    void TakeStep(int node, bool shown);

    TPracticeMode mode;
    int end;
    int nodeCount;
    std::optional<TStudentRun> run;  // none without a start
    int wrongTries = 0;  // at the step under way
    bool answeredSinceStep = true;  // nothing to ignore before the first step
    TPracticeScore score;
    std::string feedback;
    std::vector<TCellVerdict> cellVerdicts;
};
