// SPDX-License-Identifier: GPL-3.0-or-later
// The page's practice: the core's practice session on the board, bound for JavaScript.
#include "web/wasm/JsonText.h"
#include "web/wasm/WebBoard.h"

#include "core/PracticeSession.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

// The board's weights and picks as they are when the practice starts; a board
// change makes a new practice.
class TWebPractice {
public:
    // Takes the weights, picks and node count from the board's model and turns the page's flag
    // into a mode: true asks for whole rows, false for the next node. Nothing else in this class
    // passes a mode or reads the board.
    TWebPractice(const TWebBoard& board, bool wholeRow)
        : session(board.Model().Weights, board.Model().StartNode, board.Model().EndNode, board.Model().NodeCount,
                  wholeRow ? TPracticeMode::WholeRow : TPracticeMode::NextNode)
    {
    }

    bool WholeRow() const { return session.Mode() == TPracticeMode::WholeRow; }
    bool HasStart() const { return session.HasStart(); }
    bool Practising() const { return session.Practising(); }
    bool Done() const { return session.Done(); }
    int StepsTaken() const { return session.StepsTaken(); }
    int StepCount() const { return session.StepCount(); }
    std::string Instruction() const { return session.Instruction(); }
    std::string Feedback() const { return session.Feedback(); }
    bool CanShow() const { return session.CanShow(); }
    std::string Summary() const { return session.Summary(); }

    // Builds a fresh JavaScript object from the score at this moment. Later answers don't change
    // an object already handed out, so the page has to ask again after each one.
    val Score() const
    {
        const TPracticeScore score = session.Score();
        val value = val::object();
        value.set("rightFirstTime", score.RightFirstTime);
        value.set("stepsShown", score.StepsShown);
        value.set("nodeMistakes", score.NodeMistakes);
        value.set("labelMistakes", score.LabelMistakes);
        return value;
    }

    // Answers return nothing to the page; it reads the state afterwards through the getters, such
    // as Feedback and StepsTaken.
    void AnswerClick(int hitNode) { session.AnswerClick(hitNode); }
    void AnswerTyped(const std::string& text) { session.AnswerTyped(text); }
    std::string RowToWriteJson() const { return TextsJson(session.RowToWrite()); }
    bool CheckRow(const val& cells)
    {
        std::vector<std::string> written;
        const int length = cells["length"].as<int>();
        // Copies indexes 0 to MaxNodes at most, so an overlong array from the page costs no more
        // than MaxNodes + 1 strings. An empty array still reaches the session, as an empty row.
        for (int i = 0; i < length && i <= MaxNodes; ++i)
            written.push_back(cells[i].as<std::string>());
        return session.CheckRow(written);
    }
    // [{right, reason}] for the last row checked.
    val CellVerdicts() const
    {
        val verdicts = val::array();
        for (const TCellVerdict& verdict : session.CellVerdicts()) {
            val v = val::object();
            v.set("right", verdict.Right);
            v.set("reason", verdict.Reason);
            // Told() is called here and its result stored as a plain property, so the page reads
            // told like the other two fields.
            v.set("told", verdict.Told());
            verdicts.call<void>("push", v);
        }
        return verdicts;
    }
    void ShowStep() { session.ShowStep(); }

    // The steps taken, as the board and the table show them (StepsJson).
    std::string TakenStepsJson() const
    {
        // The steps are gathered into one vector from the first on, because StepsJson works out
        // each step's line from its position there. With two steps taken, TakenStep(0) and
        // TakenStep(1) land at 0 and 1; with none the text is [].
        std::vector<TSearchStep> steps;
        for (int i = 0; i < session.StepsTaken(); ++i)
            steps.push_back(session.TakenStep(i));
        return StepsJson(steps, session.NodeCount());
    }
    std::string RouteJson() const { return IntsJson(session.Route()); }

private:
    // The one piece of state: every method above reads or advances this session, so what a getter
    // answers depends on the answers and shown steps before it.
    TPracticeSession session;
};

}  // namespace

// Registers the class with embind when the module starts. A Practice made in JavaScript lives on
// the C++ heap, so the page must call delete() on it when a new practice replaces it.
EMSCRIPTEN_BINDINGS(nodalia_practice)
{
    // The constructor takes a TWebBoard, so that class has to be bound as well before the page can
    // create a Practice.
    emscripten::class_<TWebPractice>("Practice")
        .constructor<const TWebBoard&, bool>()
        .function("wholeRow", &TWebPractice::WholeRow)
        .function("hasStart", &TWebPractice::HasStart)
        .function("practising", &TWebPractice::Practising)
        .function("done", &TWebPractice::Done)
        .function("stepsTaken", &TWebPractice::StepsTaken)
        .function("stepCount", &TWebPractice::StepCount)
        .function("instruction", &TWebPractice::Instruction)
        .function("feedback", &TWebPractice::Feedback)
        .function("canShow", &TWebPractice::CanShow)
        .function("summary", &TWebPractice::Summary)
        .function("score", &TWebPractice::Score)
        .function("answerClick", &TWebPractice::AnswerClick)
        .function("answerTyped", &TWebPractice::AnswerTyped)
        .function("rowToWriteJson", &TWebPractice::RowToWriteJson)
        .function("checkRow", &TWebPractice::CheckRow)
        .function("cellVerdicts", &TWebPractice::CellVerdicts)
        .function("showStep", &TWebPractice::ShowStep)
        .function("takenStepsJson", &TWebPractice::TakenStepsJson)
        .function("routeJson", &TWebPractice::RouteJson);
}
