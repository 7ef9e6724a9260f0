/*
 * Tests the searches, edits and string conversions on small documents. Outline() gives the names
 * below a node as one string, which shows the tree's content and order in a single comparison.
 */
#include "support/EngineTest.h"
#include "utils/InputError.h"
#include "xml/ElementIndex.h"

#include <cmath>

namespace vkvr {
namespace {

using Dom = test::EngineTest;

/// The names below the node, in document order.
std::string Outline(const DOMElement& top)
{
    std::string names;
    ForEachDescendant(&top, [&](DOMElement& element) { names += FromXmlString(element.getTagName()); });
    return names;
}

TEST_F(Dom, ASearchCoversEveryDepthButNeitherTheNodeNorItsSiblings)
{
    const DOMElement& root = parse("<r><a><!-- c --><b><k/></b>text<kk/></a><k/></r>");
    const DOMElement* a = GetSingleElementByTagName(&root, "a");
    // The names b, k and kk run together.
    EXPECT_EQ(Outline(*a), "bkkk");
    EXPECT_NE(GetSingleElementByTagName(a, "k"), nullptr);
    EXPECT_EQ(GetSingleElementByTagName(a, "a"), nullptr);
    // Two elements match below the root, and a search for a single one gives null for several as
    // it does for none.
    EXPECT_EQ(GetSingleElementByTagName(&root, "k"), nullptr);
    EXPECT_EQ(GetSingleElementByTagName(nullptr, "k"), nullptr);
    EXPECT_EQ(FindChildNodeByName(a, "k"), nullptr);
    // Leaving out what lies in 'a' makes the last 'k' the only match.
    EXPECT_EQ(ElementIndex(&root).outside("a").single("k"), root.getLastChild());
}

TEST_F(Dom, ResettingRemovesTheFirstOfANameAndRemovingAllOfThem)
{
    DOMElement& root = parse("<r><a><x><y/></x></a><x><x/></x><b/></r>");
    // The first 'x' in document order goes, here the one inside 'a', together with its 'y'. The
    // new one is added at the end of the root, after 'b'.
    AppendElement(ResetChildElement(root, "x"), "z");
    EXPECT_EQ(Outline(root), "axxbxz");
    ElementIndex index(&root);
    // One 'x' is nested in another and goes with it, and the index must no longer offer either.
    RemoveElementsByTagName(index, {"x", "b"});
    EXPECT_EQ(index.first("x"), nullptr);
    EXPECT_EQ(Outline(root), "a");
}

TEST_F(Dom, AResultThatIsNoNumberNamesItsPlace)
{
    EXPECT_THAT([&] { SetNumberAttribute(parse("<Loss/>"), "v", std::nan("")); },
                testing::ThrowsMessage<InputError>(testing::HasSubstr("'v' of 'Loss'")));
}

TEST(XmlString, InvalidTextIsReplacedAndTheRestSurvives)
{
    // The clef lies outside the 16-bit range and takes a surrogate pair in UTF-16.
    EXPECT_EQ(FromXmlString(ToXmlString("é𝄞").c_str()), "é𝄞");
    // \xE9 starts a sequence that never continues, and \xC3 is cut off by the end. Each becomes
    // one replacement character.
    EXPECT_EQ(FromXmlString(ToXmlString("caf\xE9.xml\xC3").c_str()), "caf\uFFFD.xml\uFFFD");
}

} // namespace
} // namespace vkvr
