// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the board model and the route search with bytes: story steps of
// every kind with any values, edits, hit tests and searches between any nodes.
#include "core/BoardGeometry.h"
#include "fuzz/BoardChecks.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace {

// Small numbers most of the time, so that steps name nodes that exist.
int AnyNumber(FuzzedDataProvider& bytes)
{
    // The short range passes both ends of 1..MaxNodes, so it also yields numbers just off the
    // board; the other branch reaches the limits of int.
    if (bytes.ConsumeBool())
        return bytes.ConsumeIntegralInRange<int>(-1, MaxNodes + 2);
    return bytes.ConsumeIntegral<int>();
}

// Half the choices stay within one of the legal weights, so both limits and the first values
// beyond them come up often.
std::int32_t AnyWeight(FuzzedDataProvider& bytes)
{
    if (bytes.ConsumeBool())
        return bytes.ConsumeIntegralInRange<std::int32_t>(MinWeight - 1, MaxWeight + 1);
    return bytes.ConsumeIntegral<std::int32_t>();
}

TPoint AnyPoint(FuzzedDataProvider& bytes)
{
    // Braces fix the order of evaluation: X takes its bytes before Y, so an input gives the same
    // point with every compiler.
    if (bytes.ConsumeBool())
        return {bytes.ConsumeIntegralInRange<std::int32_t>(-20, BoardSize + 20),
                bytes.ConsumeIntegralInRange<std::int32_t>(-20, BoardSize + 20)};
    return {bytes.ConsumeIntegral<std::int32_t>(), bytes.ConsumeIntegral<std::int32_t>()};
}

// Traps when a hit reported at p does not fit the board: a node must lie near p, and a link must
// exist.
void CheckHits(const TBoardModel& board, TPoint p)
{
    const int node = board.HitNode(p);
    Require(node >= NoNode && node <= board.NodeCount);
    if (node != NoNode) {
        const TPoint c = board.NodePos[node];
        // p may hold any 32-bit value, so the difference is taken in 64 bits, where it cannot
        // overflow. A distance of 9 passes, 10 traps.
        Require(std::int64_t{p.X} - c.X > -10 && std::int64_t{p.X} - c.X < 10);
        Require(std::int64_t{p.Y} - c.Y > -10 && std::int64_t{p.Y} - c.Y < 10);
    }
    if (const std::optional<TLinkEnds> link = board.HitLink(p)) {
        // Link ends come lower number first, which also rules out a link from a node to itself.
        Require(link->first >= 1 && link->first < link->second && link->second <= board.NodeCount);
        Require(board.Weights[link->first][link->second] != NoLink);
    }
}

}  // namespace

// One board lives through the whole input: each round picks an operation, applies it with values
// from the bytes and checks the board. An empty input skips the loop and checks a fresh board's
// story.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider bytes(data, size);
    TBoardModel board;
    // Each round uses up at least the byte of its choice, so the loop ends. When the bytes run out
    // inside a case, the provider goes on giving the lowest value of each range.
    while (bytes.remaining_bytes() > 0) {
        // The cases that add, move, delete or reweigh compare the result with this copy.
        const TBoardModel before = board;
        switch (bytes.ConsumeIntegralInRange<int>(0, 12)) {
        case 0:
            board.Apply(TStoryStep::PlaceNode(AnyPoint(bytes)));
            break;
        case 1: {
            // Drawn into variables one by one, since the order in which call arguments are
            // evaluated is not fixed and an input must replay alike.
            const int a = AnyNumber(bytes);
            const int b = AnyNumber(bytes);
            board.Apply(TStoryStep::SetLink(a, b, AnyWeight(bytes)));
            break;
        }
        case 2:
            board.Apply(TStoryStep::PickStart(AnyNumber(bytes)));
            break;
        case 3:
            board.Apply(TStoryStep::PickEnd(AnyNumber(bytes)));
            break;
        case 4:
            board.Apply(TStoryStep::FixEnd());
            break;
        case 5: {
            const std::optional<TNodeAdded> added = board.AddNode(AnyPoint(bytes));
            // Adding succeeds exactly when there was room, wherever the point lies, and the new
            // node takes the next number.
            Require(added.has_value() == (before.NodeCount < MaxNodes));
            Require(!added || (added->Number == board.NodeCount && board.NodeCount == before.NodeCount + 1));
            break;
        }
        case 6: {
            const int n = AnyNumber(bytes);
            const TPoint p = AnyPoint(bytes);
            board.MoveNode(n, p);
            if (n >= 1 && n <= board.NodeCount) {
                // Where p is, or as near as the whole ball stays on the board.
                const TPoint at = board.NodePos[n];
                Require(at == BallOnBoard(p) && board.Weights == before.Weights);
                // The ball starts BallReach left of its centre and is BallWidth wide; both edges
                // must lie within the board.
                Require(at.X >= BallReach && at.X - BallReach + BallWidth <= BoardSize);
                Require(at.Y >= BallReach && at.Y - BallReach + BallHeight <= BoardSize);
            }
            break;
        }
        case 7: {
            const int n = AnyNumber(bytes);
            board.DeleteNode(n);
            const bool onBoard = n >= 1 && n <= before.NodeCount;
            // A number off the board must remove nothing.
            Require(board.NodeCount == before.NodeCount - (onBoard ? 1 : 0));
            break;
        }
        case 8: {
            const int a = AnyNumber(bytes);
            const int b = AnyNumber(bytes);
            board.DeleteLink(a, b);
            // The range tests keep wild numbers from indexing Weights; a == b is left out because
            // the diagonal stays 0, not NoLink.
            if (a >= 1 && a <= board.NodeCount && b >= 1 && b <= board.NodeCount && a != b)
                Require(board.Weights[a][b] == NoLink);
            break;
        }
        case 9: {
            const int a = AnyNumber(bytes);
            const int b = AnyNumber(bytes);
            const std::int32_t weight = AnyWeight(bytes);
            board.ChangeWeight(a, b, weight);
            // The range tests must come before the lookup in Weights, which they guard.
            const bool linked = a >= 1 && a <= before.NodeCount && b >= 1 && b <= before.NodeCount && a != b
                                && before.Weights[a][b] != NoLink;
            // Only a legal weight on an existing link must be stored as given; for the rest
            // CheckBoard still demands legal weights.
            if (linked && weight >= MinWeight && weight <= MaxWeight)
                Require(board.Weights[a][b] == weight);
            break;
        }
        case 10:
            CheckHits(board, AnyPoint(bytes));
            break;
        case 11: {
            const std::int32_t start = AnyNumber(bytes);
            CheckRoute(board, start, AnyNumber(bytes));
            break;
        }
        // Only 12 gets here: a search between the board's own ends, either of which may be unset.
        default:
            CheckRoute(board, board.StartNode, board.EndNode);
            break;
        }
        // Checked every round, so a trap comes in the round that broke the rule.
        CheckBoard(board);
    }
    CheckStory(board);
    return 0;
}
