// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CheckRun.h"

#include "cli/ExitStatus.h"
#include "core/CheckTexts.h"
#include "core/LabelText.h"
#include "core/StepCheck.h"
#include "core/TableReader.h"
#include "io/GraphFileError.h"

#include <QFile>

#include <optional>

namespace {

// Grades a handed-in table and tells the result in Spanish. CheckTableFile loads the bytes, has
// ReadTable split them into rows, gives the rows to CheckTable and prints the mistakes and the
// score; a stage that fails reports on err and ends the run there. Rows, verdict and search steps
// are matched by index alone, so the verdict must come from the very rows printed beside it.
QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QString TableFault(const TTableError& error, int nodeCount)
{
    using TFault = TTableError::TFault;
    switch (error.Fault) {
    case TFault::TooBig:
        return QStringLiteral("el archivo es demasiado grande para ser una tabla (más de %1 KiB)")
            .arg(MaxTableBytes / 1024);
    case TFault::LineTooLong:
        return QStringLiteral("la línea es demasiado larga (más de %1 bytes)").arg(MaxTableLineBytes);
    case TFault::TooManyRows:
        return QStringLiteral("la tabla tiene más de %1 filas").arg(MaxTableRows);
    case TFault::NotText:
        return QStringLiteral("no es una tabla de texto: tiene caracteres de control");
    case TFault::NotUtf8:
        return QStringLiteral("no es texto UTF-8");
    case TFault::TooManyNodes:
        return QStringLiteral("la fila tiene %1 etiquetas y el grafo solo %2 nodos").arg(error.Count).arg(nodeCount);
    }
    // A Fault with no case above gives an empty text. The switch has no default, so compilers can
    // warn when a new enumerator is left out.
    return {};
}

// The table's bytes, or nullopt after telling err why not.
std::optional<QByteArray> ReadBytes(const QString& file, QTextStream& err)
{
    QFile table(file);
    if (!table.open(QIODevice::ReadOnly)) {
        ReportFault(err,
                    TGraphFileError{file, 0, QStringLiteral("no se pudo abrir el archivo: %1").arg(table.errorString())}
                        .Text());
        return std::nullopt;
    }
    // One byte past the limit is enough for the reader to refuse the table.
    return table.read(qint64(MaxTableBytes) + 1);
}

// A row's step as the table names it; its place from 0 when the cell is blank.
QString StepName(const TWrittenRow& row, std::size_t place)
{
    return row.Step.empty() ? QString::number(place) : Utf8(row.Step);
}

// The names of steps the table lacks, going on from its last row's number.
QString MissingStepName(const std::vector<TWrittenRow>& rows, std::size_t place)
{
    // With no row to go on from, the steps are named by their place, from 0.
    if (rows.empty())
        return QString::number(place);
    const std::optional<std::int32_t> last = ReadWholeNumber(rows.back().Step);
    // With three rows, the last one named 3, place 3 gives 3 + (3 - 3) + 1 = 4 and place 4 gives
    // 5, so a table numbered from 1 goes on in its own way. The sum is 64 bits wide because a last
    // number near the 32-bit limit would overflow. A last cell that is no whole number falls back
    // to the place.
    return QString::number(last ? *last + std::int64_t(place - rows.size()) + 1 : std::int64_t(place));
}

// Goes through the graded rows first, then the steps beyond them, then the written rows beyond
// them.
void WriteMistakes(const TTableVerdict& verdict, const std::vector<TWrittenRow>& rows, QTextStream& out)
{
    for (std::size_t r = 0; r < verdict.Rows.size(); ++r) {
        const TRowVerdict& row = verdict.Rows[r];
        const QString step = StepName(rows[r], r);
        // One arg() call fills every marker, so a cell in which somebody wrote "%3" is printed as
        // it stands.
        if (row.Node)
            out << QStringLiteral("Paso %1: escrito «%2», correcto %3; %4\n")
                       .arg(step, Utf8(rows[r].NodeText), QString::number(verdict.Steps[r].Settled),
                            Utf8(NodeReason(*row.Node)));
        for (const TLabelMistake& m : row.Labels)
            out << QStringLiteral("Paso %1, nodo %2: escrito «%3», correcto %4; %5\n")
                       .arg(step, QString::number(m.Node), Utf8(m.Written.Text), Utf8(LabelText(m.Right)),
                            Utf8(LabelReason(m)));
    }
    for (std::size_t r = verdict.Rows.size(); r < verdict.Steps.size(); ++r)
        out << QStringLiteral("Paso %1: falta la fila (se fija %2)\n")
                   .arg(MissingStepName(rows, r), QString::number(verdict.Steps[r].Settled));
    for (std::size_t r = verdict.Rows.size(); r < rows.size(); ++r)
        out << QStringLiteral("Paso %1: sobra la fila: ya no queda ningún nodo alcanzado sin fijar\n")
                   .arg(StepName(rows[r], r));
}

}  // namespace

int CheckTableFile(const TBoardModel& model, const QString& file, QTextStream& out, QTextStream& err)
{
    // Tested before the file is opened, so a graph without a start is the fault told even when the
    // table is missing too.
    if (model.StartNode == NoNode)
        return ReportFault(err, QStringLiteral("el grafo no tiene nodo de empiezo: no hay búsqueda que corregir"));
    const std::optional<QByteArray> bytes = ReadBytes(file, err);
    if (!bytes)
        return ExitFault;
    TTableError error;
    // The view only borrows the buffer, so bytes has to outlive the call.
    const std::optional<std::vector<TWrittenRow>> rows
        = ReadTable(std::string_view(bytes->constData(), std::size_t(bytes->size())), model.NodeCount, error);
    if (!rows)
        return ReportFault(err, TGraphFileError{file, qint64(error.Line), TableFault(error, model.NodeCount)}.Text());

    const TTableVerdict verdict = CheckTable(model.Weights, model.StartNode, model.NodeCount, *rows);
    WriteMistakes(verdict, *rows, out);
    out << QStringLiteral("Aciertos: %1 de %2 celdas\n").arg(verdict.Right).arg(verdict.Cells);
    return verdict.AllRight() ? ExitDone : ExitWrong;
}
