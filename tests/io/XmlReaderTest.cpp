// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/XmlReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tokens of document, one string each: "<{namespace}name@line", "</name",
// "'text'", "end"; then the fault, if any.
std::vector<std::string> Tokens(std::string_view document)
{
    std::vector<std::string> tokens;
    TXmlReader xml(document);
    // Next returns false only for a fault. The end of the document is a token of its own and
    // leaves through the default case, so the line after the loop is reached by faulty documents
    // alone.
    while (xml.Next()) {
        switch (xml.Token()) {
        case TXmlReader::TToken::StartElement:
            tokens.push_back("<{" + std::string(xml.NamespaceUri()) + "}" + std::string(xml.Name()) + "@"
                             + std::to_string(xml.Line()));
            break;
        case TXmlReader::TToken::EndElement:
            tokens.push_back("</" + std::string(xml.Name()));
            break;
        case TXmlReader::TToken::Characters:
            tokens.push_back("'" + std::string(xml.Text()) + "'");
            break;
        default:
            tokens.push_back("end");
            return tokens;
        }
    }
    tokens.push_back("fault@" + std::to_string(xml.FaultLine()) + ": " + xml.Fault());
    return tokens;
}

TEST(XmlReader, ReadsElementsTextAndNamespaces)
{
    const std::vector<std::string> expected = {
        "<{urn:g}graphml@4", "'\n'", "<{urn:d}node@5", "</node", "'text <'", "'<raw>'", "'\n'", "<{}y@6", "'z'", "</y",
        "</graphml", "end"};
    // The comments and the processing instruction give no tokens. The empty xmlns takes y out of
    // the default namespace.
    EXPECT_EQ(Tokens("<?xml version=\"1.0\"?>\n"
                     "<!-- a comment -->\n"
                     "<g:graphml xmlns:g=\"urn:g\" xmlns=\"urn:d\"\n"
                     "   a=\"1\t&amp; 2\">\n"
                     "<node id='n&#49;'/>text &lt;<![CDATA[<raw>]]><?pi x?>\n"
                     "<y xmlns=\"\">z</y></g:graphml>\n"
                     "<!-- after -->\n"),
              expected);
}

TEST(XmlReader, GivesAttributesByTheirWrittenNames)
{
    TXmlReader xml("<r xmlns:p=\"urn:p\" a=\"1\t&amp;\n2\" p:b='&#x3C;' c=\"\"/>");
    ASSERT_TRUE(xml.Next());
    EXPECT_EQ(xml.Attribute("a"), "1 & 2");  // tabs and line ends become spaces
    EXPECT_EQ(xml.Attribute("p:b"), "<");
    // The prefix is part of the name asked for. A missing attribute and an empty one both give an
    // empty text.
    EXPECT_EQ(xml.Attribute("b"), "");
    EXPECT_EQ(xml.Attribute("c"), "");
    EXPECT_EQ(xml.Attribute("xmlns:p"), "");  // a declaration, not an attribute
    ASSERT_TRUE(xml.Next());
    EXPECT_EQ(xml.Token(), TXmlReader::TToken::EndElement);
    // Attributes belong to the start tag alone, even when one self-closed tag gives both tokens.
    EXPECT_EQ(xml.Attribute("a"), "");
}

TEST(XmlReader, StopsAtTheFirstFault)
{
    EXPECT_EQ(Tokens("<a>\n<b>\n</a>"),
              std::vector<std::string>({"<{}a@1", "'\n'", "<{}b@2", "'\n'",
                                        "fault@3: el archivo no es XML válido: se esperaba el cierre de «b» y se "
                                        "cierra «a»"}));
    TXmlReader xml("<a></b>");
    EXPECT_TRUE(xml.Next());
    // Asking again after a fault must neither go on reading nor lose the fault's line.
    EXPECT_FALSE(xml.Next());
    EXPECT_FALSE(xml.Next());
    EXPECT_EQ(xml.FaultLine(), 1u);
}

}  // namespace
