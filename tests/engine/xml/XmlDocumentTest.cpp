/*
 * Builds, parses, edits and writes XML trees. An XmlElement acts as a handle into its document, so
 * a change made through it shows in the document's text, and lookups and insertions return handles
 * that can be chained. Parse returns a result that must be tested before its document is used; the
 * parameterised test feeds it texts that it has to refuse.
 */
#include "engine/xml/XmlDocument.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;

TEST(XmlDocument, BuildsReadsAndWritesIndentedText)
{
    XmlDocument document;
    XmlElement root = document.SetRoot("Root");
    // AddElement returns the new element, not its parent, so the chained call nests Level_001
    // inside Part_01, while the next call on root adds a sibling.
    root.AddElement("Part_01").AddElement("Level_001", "-1");
    root.AddElement("Jewels", "10");
    root.Element("Jewels").SetAttribute("kind", "gem");
    // Each level is indented by two spaces, an element with text stays on one line, and no line
    // break follows the root.
    EXPECT_EQ(document.ToString(), "<Root>\n  <Part_01>\n    <Level_001>-1</Level_001>\n  </Part_01>\n"
                                   "  <Jewels kind=\"gem\">10</Jewels>\n</Root>");
    EXPECT_TRUE(document.ToString(true).starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>"));

    Result<XmlDocument> read = XmlDocument::Parse(document.ToString(true));
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->Root().Element("Part_01").Element("Level_001").Value(), "-1");
    EXPECT_EQ(read->Root().Element("Jewels").Attribute("kind"), "gem");
    // A missing name gives an element that tests false, not a failure.
    EXPECT_FALSE(read->Root().Element("Missing"));
    // Just direct children count: Part_01 and Jewels, not the nested Level_001.
    EXPECT_EQ(read->Root().Elements().size(), 2u);
}

TEST(XmlDocument, ValuesAndRemovalEditTheTree)
{
    Result<XmlDocument> document =
        XmlDocument::Parse("<Settings><Sound>1</Sound><Music>0</Music></Settings>");
    ASSERT_TRUE(document);
    XmlElement sound = document->Root().Element("Sound");
    sound.SetValue("0");
    document->Root().Element("Music").Remove();
    EXPECT_EQ(document->ToString(), "<Settings>\n  <Sound>0</Sound>\n</Settings>");
    // The clone has its own tree: sound still points into the first document, so writing "5" there
    // leaves the copy at "0".
    XmlDocument copy = document->Clone();
    sound.SetValue("5");
    EXPECT_EQ(copy.Root().Element("Sound").Value(), "0");
}

TEST(XmlDocument, ElementsWriteTheirOwnMarkupAndInsertInPlace)
{
    XmlDocument document;
    XmlElement root = document.SetRoot("Root");
    XmlElement last = root.AddElement("Last");
    // An empty element as the predecessor means the front, before "Last"; in an element without
    // children, as further down, the new one becomes the only child.
    root.InsertElementAfter({}, "First");
    root.InsertElementAfter(root.Element("First"), "Middle", "text").SetAttribute("kind", "gem");
    EXPECT_EQ(document.ToString(),
              "<Root>\n  <First />\n  <Middle kind=\"gem\">text</Middle>\n  <Last />\n</Root>");
    EXPECT_EQ(root.Element("First").ToString(), "<First />");
    EXPECT_EQ(root.Element("Middle").ToString(), "<Middle kind=\"gem\">text</Middle>");
    last.InsertElementAfter({}, "Inner");
    EXPECT_EQ(last.ToString(), "<Last>\n  <Inner />\n</Last>");
    // An element that belongs to no document writes an empty text.
    EXPECT_EQ(XmlElement().ToString(), "");
}

struct BadText
{
    const char* name;
    const char* text;
};

class XmlRejects : public ::testing::TestWithParam<BadText>
{
};

TEST_P(XmlRejects, TextThatIsNoPlainDocument)
{
    EXPECT_FALSE(XmlDocument::Parse(GetParam().text));
}

// The name of each row becomes part of the test's name, so it must be unique and made of letters
// and digits. The entity declaration is well-formed XML and is refused all the same.
INSTANTIATE_TEST_SUITE_P(Texts, XmlRejects,
                         ::testing::Values(BadText{"Empty", ""}, BadText{"Unclosed", "<Root>"},
                                           BadText{"Garbled", "garbled \x01\x02"},
                                           BadText{"EntityDeclaration",
                                                   "<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>"},
                                           BadText{"MismatchedTags", "<a></b>"}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
