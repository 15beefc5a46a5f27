// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/GraphMLWriter.h"

#include "io/GraphMLReader.h"
#include "io/SaveWhole.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <set>
#include <vector>

namespace {

QString NodeId(int n) { return QStringLiteral("n%1").arg(n); }

// A key whose id is its attr.name, as other tools match keys by the name.
void WriteKey(QXmlStreamWriter& xml, const QString& domain, const QString& name, const QString& type)
{
    xml.writeEmptyElement(QStringLiteral("key"));
    xml.writeAttribute(QStringLiteral("id"), name);
    xml.writeAttribute(QStringLiteral("for"), domain);
    xml.writeAttribute(QStringLiteral("attr.name"), name);
    xml.writeAttribute(QStringLiteral("attr.type"), type);
}

void WriteData(QXmlStreamWriter& xml, const QString& key, const QString& value)
{
    xml.writeStartElement(QStringLiteral("data"));
    xml.writeAttribute(QStringLiteral("key"), key);
    xml.writeCharacters(value);
    xml.writeEndElement();
}

}  // namespace

void WriteGraphML(const TBoardModel& model, QIODevice& device)
{
    QXmlStreamWriter xml(&device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("graphml"));
    xml.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://graphml.graphdrawing.org/xmlns"));
    xml.writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    xml.writeAttribute(QStringLiteral("xsi:schemaLocation"),
                       QStringLiteral("http://graphml.graphdrawing.org/xmlns "
                                      "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd"));

    // Of the drawings of each linked pair, the last is the pair's one edge;
    // the ones before it only the picture needs.
    const TBoardStory& story = model.Story;
    std::vector<bool> lastDrawing(story.size(), false);
    std::set<TLinkEnds> drawnLater;
    bool drawnAgain = false;
    for (std::size_t i = story.size(); i-- > 0;) {
        if (story[i].Kind != TStoryStep::TKind::SetLink)
            continue;
        lastDrawing[i] = drawnLater.insert(std::minmax(story[i].A, story[i].B)).second;
        drawnAgain = drawnAgain || !lastDrawing[i];
    }

    const QString x = QStringLiteral("x");
    const QString y = QStringLiteral("y");
    const QString weight = QStringLiteral("weight");
    const QString start = QStringLiteral("start");
    const QString end = QStringLiteral("end");
    const QString earlierLink = EarlierLinkName.toString();
    const QString integer = QStringLiteral("int");
    const QString string = QStringLiteral("string");
    WriteKey(xml, QStringLiteral("node"), x, integer);
    WriteKey(xml, QStringLiteral("node"), y, integer);
    WriteKey(xml, QStringLiteral("edge"), weight, integer);
    WriteKey(xml, QStringLiteral("graph"), start, string);
    WriteKey(xml, QStringLiteral("graph"), end, string);
    if (drawnAgain)
        WriteKey(xml, QStringLiteral("graph"), earlierLink, string);

    xml.writeStartElement(QStringLiteral("graph"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("G"));
    xml.writeAttribute(QStringLiteral("edgedefault"), QStringLiteral("undirected"));
    if (model.StartNode != NoNode)
        WriteData(xml, start, NodeId(model.StartNode));
    if (model.EndNode != NoNode)
        WriteData(xml, end, NodeId(model.EndNode));
    int placed = 0;
    for (std::size_t i = 0; i < story.size(); ++i) {
        const TStoryStep& step = story[i];
        if (step.Kind == TStoryStep::TKind::PlaceNode) {
            ++placed;
            xml.writeStartElement(QStringLiteral("node"));
            xml.writeAttribute(QStringLiteral("id"), NodeId(placed));
            WriteData(xml, x, QString::number(step.At.X));
            WriteData(xml, y, QString::number(step.At.Y));
            xml.writeEndElement();
        } else if (step.Kind == TStoryStep::TKind::SetLink && lastDrawing[i]) {
            xml.writeStartElement(QStringLiteral("edge"));
            xml.writeAttribute(QStringLiteral("source"), NodeId(step.A));
            xml.writeAttribute(QStringLiteral("target"), NodeId(step.B));
            WriteData(xml, weight, QString::number(step.Weight));
            xml.writeEndElement();
        } else if (step.Kind == TStoryStep::TKind::SetLink) {
            WriteData(xml, earlierLink,
                      QStringLiteral("%1 %2 %3").arg(NodeId(step.A), NodeId(step.B)).arg(step.Weight));
        }
    }
    xml.writeEndDocument();
}

std::optional<TGraphFileError> SaveGraphFile(const TBoardModel& model, const QString& fileName)
{
    const std::optional<QString> failure = SaveWhole(fileName, [&model](QIODevice& device) {
        WriteGraphML(model, device);
        return true;
    });
    if (!failure)
        return std::nullopt;
    return TGraphFileError{fileName, 0, QStringLiteral("no se pudo escribir el archivo: %1").arg(*failure)};
}
