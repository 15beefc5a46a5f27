// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoardModel.h"
#include "core/GraphML.h"
#include "io/GraphMLReader.h"
#include "tests/support/StoryPrinter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The graph files in tests/data/graphml and what reading each gives, as
// expected.tsv lists them for both editions' tests.
struct TFileCase {
    std::string File;  // from the data folder
    // True when the table has "-" where a refused file has its line number.
    bool Good = false;
    std::optional<TBoardStory> Story;  // a good file's, if the table's text is one
    qint64 Line = 0;  // a refused file's fault
    std::string Reason;
};

const std::string DataFolder = NODALIA_GRAPHML_DATA;

// "P(10,20) L(1,2,7) S(1) F E(0)" as story steps; nullopt if it is not one.
std::optional<TBoardStory> StoryOf(const std::string& text)
{
    TBoardStory story;
    std::istringstream steps(text);
    std::string step;
    // Steps are split at white space, so none may hold a blank. Empty text gives an empty story,
    // not nullopt.
    while (steps >> step) {
        int a = 0;
        int b = 0;
        int c = 0;
        char end = 0;
        // The last %c takes the character after the final number, so a count of 3 with ')' proves
        // that the bracket was closed. "P(10,20" yields only 2 and falls through to the other
        // forms.
        if (std::sscanf(step.c_str(), "P(%d,%d%c", &a, &b, &end) == 3 && end == ')')
            story.push_back(TStoryStep::PlaceNode({a, b}));
        else if (std::sscanf(step.c_str(), "L(%d,%d,%d%c", &a, &b, &c, &end) == 4 && end == ')')
            story.push_back(TStoryStep::SetLink(a, b, c));
        else if (std::sscanf(step.c_str(), "S(%d%c", &a, &end) == 2 && end == ')')
            story.push_back(TStoryStep::PickStart(a));
        else if (std::sscanf(step.c_str(), "E(%d%c", &a, &end) == 2 && end == ')')
            story.push_back(TStoryStep::PickEnd(a));
        else if (step == "F")
            story.push_back(TStoryStep::FixEnd());
        else
            return std::nullopt;
    }
    return story;
}

std::vector<TFileCase> FileCases()
{
    std::vector<TFileCase> cases;
    std::ifstream table(DataFolder + "/expected.tsv");
    for (std::string row; std::getline(table, row);) {
        if (row.empty() || row.front() == '#')
            continue;
        // A row is file, tab, line, tab, answer. For "good/a.graphml", "-", "F" the tabs are at 14
        // and 16, so the line column is one character from 15 and the answer starts at 17.
        const std::size_t first = row.find('\t');
        const std::size_t second = row.find('\t', first + 1);
        const std::string line = row.substr(first + 1, second - first - 1);
        const std::string answer = row.substr(second + 1);
        // The answer column is a story for a good file and the refusal's reason for the others.
        // std::stoll throws if the line column holds no number.
        if (line == "-")
            cases.push_back({row.substr(0, first), true, StoryOf(answer), 0, {}});
        else
            cases.push_back({row.substr(0, first), false, std::nullopt, std::stoll(line), answer});
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<TFileCase>& info)
{
    // GoogleTest takes only letters, digits and underscores here, and the names must differ:
    // "good/a-b.graphml" becomes good_a_b, and so would "good/a_b.graphml".
    std::string name = info.param.File.substr(0, info.param.File.rfind('.'));
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class GraphMLFiles : public testing::TestWithParam<TFileCase> { };

TEST_P(GraphMLFiles, ReadAsTheTableSays)
{
    const TFileCase& c = GetParam();
    const QString path = QString::fromStdString(DataFolder + "/" + c.File);
    TGraphFileError error;
    const std::optional<TBoardStory> story = ReadGraphFile(path, error);
    if (c.Good) {
        // A mistyped story in the table fails here with its own message, so that it is not
        // mistaken for a fault of the reader.
        ASSERT_TRUE(c.Story) << "the table's story cannot be read";
        ASSERT_TRUE(story) << error.Text().toStdString();
        EXPECT_EQ(*story, *c.Story);
        return;
    }
    ASSERT_FALSE(story);
    // A refusal must name the same path, line and exact reason; a file refused for some other
    // reason fails too.
    EXPECT_EQ(error.File, path);
    EXPECT_EQ(error.Line, c.Line);
    EXPECT_EQ(error.Reason.toStdString(), c.Reason);
}

INSTANTIATE_TEST_SUITE_P(Data, GraphMLFiles, testing::ValuesIn(FileCases()), CaseName);

// A file added without its answer, or an answer whose file is gone, is a mistake.
TEST(GraphMLFilesTable, ListsEveryFileOnce)
{
    // Multisets keep duplicates, so a file listed twice in the table does not match the one file
    // on disk.
    std::multiset<std::string> listed;
    for (const TFileCase& c : FileCases())
        listed.insert(c.File);
    std::multiset<std::string> present;
    for (const char* folder : {"good", "hostile"}) {
        const QDir dir(QString::fromStdString(DataFolder + "/" + folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.graphml")}, QDir::Files))
            present.insert(std::string(folder) + "/" + name.toStdString());
    }
    // With a wrong data folder and an empty table both sets would be empty and compare equal.
    EXPECT_FALSE(present.empty());
    EXPECT_EQ(listed, present);
}

// Documents too large for the data folder, made here.

std::string Repeat(const std::string& text, std::size_t times)
{
    std::string all;
    all.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

std::string Attributes(int count, const std::string& name)
{
    // The number keeps the names apart, since XML forbids repeating an attribute in one tag.
    // Attributes(2, "a") gives a0="u" a1="u" with a blank before each; with "xmlns:p" the results
    // are namespace declarations.
    std::string attributes;
    for (int i = 0; i < count; ++i)
        attributes += " " + name + std::to_string(i) + "=\"u\"";
    return attributes;
}

// What one call of Read gave: the story, or else the error that tells why there is none.
struct TRead {
    std::optional<TBoardStory> Story;
    TGraphFileError Error;
};

TRead Read(const std::string& document)
{
    QBuffer buffer;
    // The data must be set before opening, because QBuffer ignores setData on an open buffer.
    buffer.setData(QByteArray::fromStdString(document));
    buffer.open(QIODevice::ReadOnly);
    TRead read;
    read.Story = ReadGraphML(buffer, QStringLiteral("g.graphml"), read.Error);
    return read;
}

// Leaves the graphml element open, so a test appends its graph and the closing tag. Data with key
// "w" is then an edge's weight, and data with key "e" an earlier drawing of a link.
const std::string Keys = "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
                         "<key id=\"w\" for=\"edge\" attr.name=\"weight\"/>"
                         "<key id=\"e\" for=\"graph\" attr.name=\"nodalia.earlier-link\"/>";

TEST(GraphMLReader, EarlierDrawingsPastTheLimitAreLeftOut)
{
    // With the edges, two earlier drawings make the most a file may draw.
    const std::string earlier = "<data key=\"e\">a b 1</data>";
    const std::string edge = "<edge source=\"a\" target=\"b\"><data key=\"w\">2</data></edge>";
    // Three earlier drawings and MaxGraphEdges - 2 edges make one drawing too many, so one of the
    // earlier three has to go while the edges stay.
    const TRead read = Read(Keys + "<graph><node id=\"a\"/><node id=\"b\"/>" + Repeat(earlier, 3)
                            + Repeat(edge, std::size_t(MaxGraphEdges) - 2) + "</graph></graphml>");
    ASSERT_TRUE(read.Story) << read.Error.Text().toStdString();
    const auto links = std::count_if(read.Story->begin(), read.Story->end(),
                                     [](const TStoryStep& step) { return step.Kind == TStoryStep::TKind::SetLink; });
    EXPECT_EQ(links, MaxGraphEdges);
    // Steps 0 and 1 place the nodes and steps 2 and 3 are the two earlier drawings kept, with
    // weight 1. Step 4 is therefore the first real edge, with weight 2.
    EXPECT_EQ((*read.Story)[3], TStoryStep::SetLink(1, 2, 1));
    EXPECT_EQ((*read.Story)[4], TStoryStep::SetLink(1, 2, 2));
}

// Hostile input is refused; one that stalled the reader would run into the
// test's time limit.
void ExpectRefusal(const std::string& document, qint64 line, const QString& reason)
{
    // The document goes through the same device reader as the good ones. If it is accepted, the
    // assertion leaves this function before the empty error is compared.
    const TRead read = Read(document);
    ASSERT_FALSE(read.Story);
    EXPECT_EQ(read.Error.Line, line);
    EXPECT_EQ(read.Error.Reason, reason);
}

TEST(GraphMLHostile, LongDtd)
{
    std::string declarations;
    for (int i = 0; declarations.size() < 8000000; ++i)
        declarations += "<!ATTLIST graphml a" + std::to_string(i) + " CDATA \"x\">";
    ExpectRefusal("<!DOCTYPE graphml [" + declarations + "]><graphml/>", 1,
                  QStringLiteral("el archivo declara un DTD, que no se admite"));
}

TEST(GraphMLHostile, DeepNesting)
{
    // None of the elements is closed, yet the reason must be the depth: the reader has to stop on
    // the way down and not at the missing end tags.
    ExpectRefusal("<graphml>" + Repeat("<desc>", 100000), 1, QStringLiteral("el archivo anida más de 64 elementos"));
}

TEST(GraphMLHostile, HugeDocument)
{
    const std::string huge(9 * 1024 * 1024, ' ');
    ExpectRefusal(huge, 0, QStringLiteral("el archivo es demasiado grande"));
    // The web edition hands the bytes to the core itself.
    TGraphFault fault;
    EXPECT_FALSE(ReadGraphML(huge, fault));
    EXPECT_EQ(fault.Line, 0u);
    EXPECT_EQ(fault.Reason, "el archivo es demasiado grande");
}

TEST(GraphMLHostile, HugeFileRefusedBeforeReading)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("huge.graphml"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64{1} << 30));  // sparse: no disk used
    file.close();
    TGraphFileError error;
    // The file is 1 GiB of nothing, so a refusal by its content would give another reason than its
    // size.
    EXPECT_FALSE(ReadGraphFile(name, error));
    EXPECT_EQ(error.Line, 0);
    EXPECT_EQ(error.Reason, QStringLiteral("el archivo es demasiado grande"));
}

// Right under the caps, the costliest shapes are still read.
TEST(GraphMLHostile, CrowdedTagsAndNamespacesUnderCapsAreRead)
{
    const std::string tag = "<desc" + Attributes(100, "a") + "/>";
    const std::string element = "<e/>";
    // One filler has many attributes in each tag; the other has as many elements as fit, with the
    // root's hundred namespace declarations in scope for each.
    for (const std::string& filler : {tag, element}) {
        const std::string root = "<graphml" + Attributes(100, "xmlns:p") + "><graph/>";
        // The spare 100 bytes hold the ten of the closing tag. The division below rounds down, so
        // the document ends at least 90 bytes under the cap.
        const std::size_t room = MaxGraphFileBytes - root.size() - 100;
        const std::string document = root + Repeat(filler, room / filler.size()) + "</graphml>";
        const TRead read = Read(document);
        EXPECT_TRUE(read.Story) << read.Error.Text().toStdString();
    }
}

TEST(GraphMLFile, ReadsAFileAndNamesAFileThatCannotBeOpened)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("g.graphml"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(Keys + "<graph><node id=\"a\"/></graph></graphml>"));
    file.close();
    TGraphFileError error;
    // The node has no coordinates and the graph names no start or end. The reader places the first
    // node at 160, 20 and still ends the story with explicit picks of NoNode, so replaying it
    // leaves both unset.
    EXPECT_EQ(ReadGraphFile(name, error),
              TBoardStory({TStoryStep::PlaceNode({160, 20}), TStoryStep::PickStart(NoNode), TStoryStep::FixEnd(),
                           TStoryStep::PickEnd(NoNode)}));

    const QString missing = dir.filePath(QStringLiteral("missing.graphml"));
    EXPECT_FALSE(ReadGraphFile(missing, error));
    EXPECT_EQ(error.File, missing);
    EXPECT_EQ(error.Line, 0);
    // Only the beginning is compared, because the rest is the system's own message and varies.
    EXPECT_TRUE(error.Reason.startsWith(QStringLiteral("no se pudo abrir el archivo: "))) << error.Reason.toStdString();
}

TEST(GraphFileError, TextNamesFileAndLine)
{
    // The "%2" in the name must come out as written. Filling in the text by chained QString::arg
    // calls would replace it with a later argument.
    EXPECT_EQ((TGraphFileError{QStringLiteral("a%2.graphml"), 3, QStringLiteral("falla")}).Text(),
              QStringLiteral("«a%2.graphml», línea 3: falla"));
    EXPECT_EQ((TGraphFileError{QStringLiteral("a.graphml"), 0, QStringLiteral("falla")}).Text(),
              QStringLiteral("«a.graphml»: falla"));
}

}  // namespace
