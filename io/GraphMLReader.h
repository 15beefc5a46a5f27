// SPDX-License-Identifier: GPL-3.0-or-later
// Reading GraphML graph files into a board story.
#pragma once

#include "core/BoardStory.h"
#include "io/GraphFileError.h"

#include <QIODevice>
#include <QString>

#include <optional>

// The story ReadGraphML in core reads from what is left of device (see
// core/GraphML.h), or nullopt with error saying what and where. A device
// holding more than MaxGraphFileBytes is refused without reading it all.
// fileName only names the document in errors.
std::optional<TBoardStory> ReadGraphML(QIODevice& device, const QString& fileName, TGraphFileError& error);

// The same for a file on disk.
std::optional<TBoardStory> ReadGraphFile(const QString& fileName, TGraphFileError& error);
