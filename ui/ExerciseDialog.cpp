// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExerciseDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSpinBox>

namespace {

// Digits of the largest seed, 2^64 - 1.
constexpr int MaxSeedDigits = 20;

// The buddy makes the label's & mnemonic move the focus to field. Callers pass a y two pixels
// below the field's own: 14 for LevelBox, which stands at 12.
QLabel* FieldLabel(QWidget* parent, const char* name, const QString& text, QWidget* field, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(14, y, 62, 20);
    label->setBuddy(field);
    return label;
}

}  // namespace

TExerciseDialog::TExerciseDialog(QWidget* parent)
    : TExerciseDialog(QStringLiteral("ExerciseDialog"), QStringLiteral("Nuevo ejercicio"), QSize(300, 196), parent)
{
}

TExerciseDialog::TExerciseDialog(const QString& objectName, const QString& title, QSize clientSize, QWidget* parent)
    : TFixedDialog(objectName, title, clientSize, parent)
{
    LevelBox = new QComboBox(this);
    LevelBox->setObjectName(QStringLiteral("LevelBox"));
    LevelBox->setGeometry(80, 12, 120, 24);
    // Each item carries its level as data, so Level() depends on neither text nor position. The
    // first item added becomes the current one, so the dialog starts on Easy.
    for (const auto& [text, level] : {std::pair{QStringLiteral("Fácil"), TExerciseLevel::Easy},
                                      {QStringLiteral("Media"), TExerciseLevel::Medium},
                                      {QStringLiteral("Difícil"), TExerciseLevel::Hard}})
        LevelBox->addItem(text, int(level));
    FieldLabel(this, "LevelLabel", QStringLiteral("&Dificultad:"), LevelBox, 14);

    NodesBox = new QSpinBox(this);
    NodesBox->setObjectName(QStringLiteral("NodesBox"));
    NodesBox->setGeometry(80, 44, 60, 24);
    // The maximum is the same for every level; the minimum changes in ChooseLevel().
    NodesBox->setMaximum(MaxExerciseNodes);
    FieldLabel(this, "NodesLabel", QStringLiteral("N&odos:"), NodesBox, 46);

    WeightsLabel = new QLabel(this);
    WeightsLabel->setObjectName(QStringLiteral("WeightsLabel"));
    WeightsLabel->setGeometry(150, 46, 140, 20);

    SeedEdit = new QLineEdit(this);
    SeedEdit->setObjectName(QStringLiteral("SeedEdit"));
    SeedEdit->setGeometry(80, 76, 150, 24);
    SeedEdit->setMaxLength(MaxSeedDigits);
    // Lets through digits or an empty text, so no sign or space can be typed. Twenty digits may
    // still pass 64 bits: 99999999999999999999 is accepted here and turned down by TypedSeed().
    SeedEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(MaxSeedDigits)), SeedEdit));
    FieldLabel(this, "SeedLabel", QStringLiteral("&Semilla:"), SeedEdit, 78);

    OtherSeed = new QPushButton(QStringLiteral("O&tra"), this);
    OtherSeed->setObjectName(QStringLiteral("OtherSeed"));
    OtherSeed->setGeometry(236, 75, 54, 26);
    OtherSeed->setToolTip(QStringLiteral("Elige otra semilla al azar"));
    // Push buttons in a dialog are auto-default and would take Enter while focused; with this off,
    // Enter goes to Create.
    OtherSeed->setAutoDefault(false);

    auto* hint = new QLabel(QStringLiteral("La misma semilla con la misma dificultad y los mismos nodos da siempre el mismo "
                                           "tablero: basta dar la semilla para repartir el ejercicio."),
                            this);
    hint->setObjectName(QStringLiteral("SeedHint"));
    hint->setGeometry(14, 110, 276, 40);
    hint->setWordWrap(true);

    Create = new QPushButton(QStringLiteral("&Crear"), this);
    Create->setObjectName(QStringLiteral("Create"));
    Create->setGeometry(84, 158, 100, 27);
    Create->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setGeometry(190, 158, 100, 27);
    Cancel->setAutoDefault(false);

    // Connected only after the items are in: adding the first one changes the index, and
    // ChooseLevel() would then have run before NodesBox existed.
    connect(LevelBox, &QComboBox::currentIndexChanged, this, &TExerciseDialog::ChooseLevel);
    connect(NodesBox, &QSpinBox::valueChanged, this, &TExerciseDialog::ShowWeights);
    // Runs for text set by PickSeed() as well as typed text, so Create follows whatever the field
    // holds.
    connect(SeedEdit, &QLineEdit::textChanged, this, [this] { Create->setEnabled(TypedSeed().has_value()); });
    connect(OtherSeed, &QPushButton::clicked, this, &TExerciseDialog::PickSeed);
    connect(Create, &QPushButton::clicked, this, &TExerciseDialog::accept);
    connect(Cancel, &QPushButton::clicked, this, &TExerciseDialog::reject);
    // No signal reported the starting level, so its node range and weights are set by hand.
    ChooseLevel();
}

TExerciseLevel TExerciseDialog::Level() const { return TExerciseLevel(LevelBox->currentData().toInt()); }

int TExerciseDialog::Nodes() const { return NodesBox->value(); }

// The value stored by the last accept(), not the field's present text; Level() and Nodes() read
// their controls directly.
std::uint64_t TExerciseDialog::Seed() const { return seed; }

void TExerciseDialog::ChooseLevel()
{
    const TLevelRules& rules = LevelRules(Level());
    // The minimum goes before the value, because the spin box clamps to its range: with an old
    // minimum of 8, setting 6 first would leave 8.
    NodesBox->setMinimum(rules.MinNodes);
    NodesBox->setValue(rules.NodeCount);
    // setValue() signals only a changed value, so when two levels share a node count this call is
    // what refreshes the weights.
    ShowWeights();
}

void TExerciseDialog::ShowWeights()
{
    WeightsLabel->setText(QStringLiteral("pesos de 1 a %1").arg(ExerciseMaxWeight(Level(), Nodes())));
}

void TExerciseDialog::PickSeed()
{
    SeedEdit->setText(QString::number(PickExerciseSeed()));
    // With the focus in the field and its text selected, typing replaces the random seed at once.
    SeedEdit->setFocus(Qt::OtherFocusReason);
    SeedEdit->selectAll();
}

std::optional<std::uint64_t> TExerciseDialog::TypedSeed() const
{
    bool isNumber = false;
    // Fails on an empty text and on overflow: 18446744073709551615 is taken, 18446744073709551616
    // is not.
    const std::uint64_t typed = SeedEdit->text().toULongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return typed;
}

void TExerciseDialog::showEvent(QShowEvent* event)
{
    TFixedDialog::showEvent(event);
    // A window-system show (e.g. after switching desktops) keeps what was typed.
    if (!event->spontaneous())
        PickSeed();
}

// Without a usable seed the dialog stays open and keeps the seed stored before, even if the slot
// is called without the Create button.
void TExerciseDialog::accept()
{
    const std::optional<std::uint64_t> typed = TypedSeed();
    if (!typed)
        return;
    // Stored before QDialog::accept() ends exec(), so the caller finds it in Seed().
    seed = *typed;
    QDialog::accept();
}
