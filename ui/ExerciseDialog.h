// SPDX-License-Identifier: GPL-3.0-or-later
// The new-exercise dialog: the level, node count and seed of an exercise to put on the board.
#pragma once

#include "core/Exercise.h"
#include "ui/FixedDialog.h"

#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Opens with the level and node count of the last exercise made (the first
// level and its count at first) and a new seed picked at random, shown so
// that a teacher can hand it out, and which can be typed over to make an
// exercise again. "Crear" takes only a seed that is a whole number of 64 bits.
class TExerciseDialog : public TFixedDialog {
    Q_OBJECT

public:
    explicit TExerciseDialog(QWidget* parent = nullptr);

    // What the dialog was accepted with.
    TExerciseLevel Level() const;
    int Nodes() const;
    std::uint64_t Seed() const;

    QComboBox* LevelBox = nullptr;
    QSpinBox* NodesBox = nullptr;
    QLabel* WeightsLabel = nullptr;
    QLineEdit* SeedEdit = nullptr;
    QPushButton* OtherSeed = nullptr;
    QPushButton* Create = nullptr;
    QPushButton* Cancel = nullptr;

protected:
    // The same choices in a dialog of another name, title and size, for
    // dialogs that make more of them.
    TExerciseDialog(const QString& objectName, const QString& title, QSize clientSize, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    // The seed typed, when it is a whole number of 64 bits.
    std::optional<std::uint64_t> TypedSeed() const;

public slots:
    void accept() override;

private:
    void ChooseLevel();
    void ShowWeights();
    void PickSeed();

    std::uint64_t seed = 0;
};
