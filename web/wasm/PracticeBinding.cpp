// SPDX-License-Identifier: GPL-3.0-or-later
// The page's practice: the core's practice session on the board, bound for JavaScript.
#include "web/wasm/ValueLists.h"

#include "core/BoardModel.h"
#include "core/PracticeSession.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

// The board's weights and picks as they are when the practice starts; a board
// change makes a new practice.
class TWebPractice {
public:
    TWebPractice(const val& nodes, int start, int end, bool wholeRow, const val& links)
        : session(Weights(links), start, end, nodes["length"].as<int>(),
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

    void AnswerClick(int hitNode) { session.AnswerClick(hitNode); }
    void AnswerTyped(const std::string& text) { session.AnswerTyped(text); }
    val RowToWrite() const { return TextArray(session.RowToWrite()); }
    bool CheckRow(const val& cells)
    {
        std::vector<std::string> written;
        const int length = cells["length"].as<int>();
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
            verdicts.call<void>("push", v);
        }
        return verdicts;
    }
    void ShowStep() { session.ShowStep(); }

    // The steps taken, as the board and the table show them.
    val TakenSteps() const
    {
        val steps = val::array();
        for (int i = 0; i < session.StepsTaken(); ++i)
            steps.call<void>("push", StepValue(session.TakenStep(i), session.NodeCount()));
        return steps;
    }
    val Route() const { return IntArray(session.Route()); }

private:
    // links as the board lists them ({a, b, w}); anything else stays unlinked.
    static TWeightMatrix Weights(const val& links)
    {
        TBoardModel board;
        TWeightMatrix weights = board.Weights;
        const int length = links["length"].as<int>();
        for (int i = 0; i < length; ++i) {
            const int a = links[i]["a"].as<int>();
            const int b = links[i]["b"].as<int>();
            const int w = links[i]["w"].as<int>();
            if (a >= 1 && a <= MaxNodes && b >= 1 && b <= MaxNodes && a != b && w >= MinWeight && w <= MaxWeight)
                weights[a][b] = weights[b][a] = w;
        }
        return weights;
    }

    TPracticeSession session;
};

}  // namespace

EMSCRIPTEN_BINDINGS(nodalia_practice)
{
    emscripten::class_<TWebPractice>("Practice")
        .constructor<const val&, int, int, bool, const val&>()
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
        .function("rowToWrite", &TWebPractice::RowToWrite)
        .function("checkRow", &TWebPractice::CheckRow)
        .function("cellVerdicts", &TWebPractice::CellVerdicts)
        .function("showStep", &TWebPractice::ShowStep)
        .function("takenSteps", &TWebPractice::TakenSteps)
        .function("route", &TWebPractice::Route);
}
