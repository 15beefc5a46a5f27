// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a graph file onto a board and saves the board as a graph file, as the
// program would, for the exchange test with NetworkX.
//   graphml_rewrite IN OUT
#include "io/GraphMLReader.h"
#include "io/GraphMLWriter.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN OUT\n", argv[0]);
        return 2;
    }
    TGraphFileError error;
    const std::optional<TBoardStory> story = ReadGraphFile(QString::fromLocal8Bit(argv[1]), error);
    if (!story) {
        std::fprintf(stderr, "%s\n", qPrintable(error.Text()));
        return 1;
    }
    TBoardModel model;
    model.Replay(*story);
    if (const auto failure = SaveGraphFile(model, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "%s\n", qPrintable(failure->Text()));
        return 1;
    }
    return 0;
}
