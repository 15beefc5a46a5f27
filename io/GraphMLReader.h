// Reading GraphML graph files into a board story.
#pragma once

#include "BoardStory.h"
#include "GraphFileError.h"

#include <QIODevice>
#include <QString>

#include <optional>

// The story of the board a GraphML document describes: its nodes placed in
// document order, its links in document order (a pair given again keeps the
// later weight), then its start and end picks. fileName only names the
// document in errors. On a fault, nullopt and error says what and where.
std::optional<TBoardStory> ReadGraphML(QIODevice& device, const QString& fileName, TGraphFileError& error);

// The same for a file on disk.
std::optional<TBoardStory> ReadGraphFile(const QString& fileName, TGraphFileError& error);
