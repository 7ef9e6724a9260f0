/*
 * Holds packed rows to the output of ordinary elements. The fixture's written() parses a document,
 * appends the same rows in one of two ways, and returns the text that the serialiser writes, so
 * that both ways can be compared byte for byte. The other tests cover the limits of packing: names
 * and values that would need escaping are refused, and so are rows whose place in the tree has
 * changed.
 */
#include "xml/ElementRows.h"
#include "support/EngineTest.h"
#include "utils/Numbers.h"

#include <list>

namespace vkvr {
namespace {

using test::ReadText;
using test::WriteText;
using Validation = XmlHandler::Validation;

// Rows take these values in turn. The last two are not plain decimals, since packing depends on
// the characters and not on a number being readable.
constexpr const char* kValues[] = {"0.500000", "-1.250000", "0.000000", "1000000000.000000", "+3", "e-7"};

struct Document {
    std::string name;
    std::string markup;
    /// The deal schema's parser knows namespaces; the deal's own elements are not needed for that.
    Validation validation = Validation::None;
};

/// The little-endian encoding with its byte order mark, of ASCII and Latin-1 text.
std::string Utf16(std::string_view latin1)
{
    // A Latin-1 character has the same code in Unicode, so its byte followed by a zero byte is its
    // UTF-16 form.
    std::string bytes = "\xFF\xFE";
    for (const char letter : latin1)
        bytes += {letter, '\0'};
    return bytes;
}

// Each document changes something that may affect the text around or in the rows: the depth,
// neighbouring nodes, white space, escapes, the encoding, the XML version or namespaces. A new
// case needs an element named "List", or it has nowhere to put rows.
const Document kDocuments[] = {
    {"a list below the root", "<r><List/></r>"},
    {"the root itself, whose rows are on the first level", "<List/>"},
    {"deep, after text, a comment and elements", "<r><a>x<b><!-- c --><List><e/>text</List></b></a></r>"},
    {"after white space with line feeds", "<r>\n  <List>\n    <e/>\n   </List>\r\n\t<List>\r</List>\n</r>"},
    {"followed by nodes of every kind", "<r><List/><!--after-->text<?pi data?><e/><List/>tail<e></e></r>"},
    {"beside text that is escaped",
     R"(<r a="&amp;&lt;&gt;&quot;'&#9;&#13;&#10;é𝄞"><e b='"'>&amp; &lt; &gt; " ' &#9;&#13;&#10; é𝄞</e>)"
     R"(<List c="&quot;&amp;">]]&gt;</List><e/></r>)"},
    {"in Latin-1", "<?xml version='1.0' encoding='ISO-8859-1'?><r a='\xE9'>caf\xE9<List/></r>"},
    {"in UTF-16", Utf16("<?xml version='1.0' encoding='UTF-16'?><r>caf\xE9<List/></r>")},
    {"in XML 1.1", "<?xml version='1.1'?><r>&#x85;<List/></r>"},
    {"with namespaces", "<r xmlns:p='urn:p' xmlns=''><p:e/><List/><p:List><List/></p:List></r>",
     Validation::DealSchema},
    {"under a default namespace", "<r xmlns='urn:x'><List/></r>", Validation::DealSchema},
};

class ElementRowsTest : public test::EngineTest {
protected:
    /// The document, with the rows appended to every element named "List", as one element each or packed.
    std::string written(const Document& document, int rows, bool packed)
    {
        WriteText("in.xml", document.markup);
        DOMDocument* parsed = handlers_.emplace_back(document.validation).ParseDocument("in.xml");
        // A throw ends the test here, before the null document is used, and shows the parser's own
        // complaint.
        if (parsed == nullptr)
            throw std::invalid_argument("broken markup in a test:\n" + log());
        DOMElement* root = parsed->getDocumentElement();
        Elements lists = GetElementsByTagName(root, "List");
        // The search does not cover the node it starts from, so a root named "List" is added by
        // hand.
        if (HasName(*root, "List"))
            lists.push_back(root);
        // The lists were gathered before any row is added, so the loop does not depend on its own
        // changes to the tree.
        for (DOMElement* list : lists) {
            if (packed)
                AppendPacked(*list, rows);
            else
                AppendElements(*list, rows);
        }
        EXPECT_TRUE(handlers_.back().WriteDocument(*parsed, "out.xml"));
        return ReadText("out.xml");
    }

private:
    static void AppendElements(DOMElement& list, int rows)
    {
        for (int row = 0; row < rows; ++row) {
            DOMElement& pair = AppendElement(list, "Pair");
            SetAttribute(pair, "i", IntToString(row));
            SetAttribute(pair, "v", kValues[row % std::size(kValues)]);
        }
    }

    static void AppendPacked(DOMElement& list, int rows)
    {
        // The names are given once, and each row then supplies its values in the same order.
        ElementRows pairs("Pair", {"i", "v"});
        for (int row = 0; row < rows; ++row)
            pairs.add({IntToString(row), kValues[row % std::size(kValues)]});
        pairs.appendTo(list);
    }

    // One handler for each call of written(), kept until the test ends. A list does not move its
    // elements as it grows, so references to earlier handlers stay valid.
    std::list<XmlHandler> handlers_;
};

TEST_F(ElementRowsTest, PackedRowsAreWrittenAsTheSerialiserWritesElements)
{
    for (const Document& document : kDocuments) {
        // With 0 rows, packing must leave no trace. With 100, the indices reach two digits and the
        // six values repeat.
        for (const int rows : {0, 1, 2, 3, 4, 7, 100}) {
            const std::string elements = written(document, rows, false);
            // Comparing inside EXPECT_TRUE keeps whole documents out of the failure message, which
            // names the case instead.
            EXPECT_TRUE(written(document, rows, true) == elements)
                << document.name << ", " << rows << " rows";
            if (rows > 0) {
                // If both ways lost the rows, their outputs would still be equal. This shows that
                // the rows are really there.
                EXPECT_NE(elements, written(document, 0, false)) << document.name;
            }
        }
    }
}

TEST_F(ElementRowsTest, OnlyRowsThatTheSerialiserWritesAsTheyAreArePacked)
{
    using std::invalid_argument;
    // Attributes must be named in the order in which the serialiser writes them, so "v" before "i"
    // is refused, as is a row without attributes.
    EXPECT_THROW(ElementRows("Pair", {"v", "i"}), invalid_argument);
    EXPECT_THROW(ElementRows("Pair", {}), invalid_argument);
    // The names are empty, begin with a digit, carry a prefix or leave ASCII.
    for (const char* name : {"", "1st", "p:Pair", "Päar"})
        EXPECT_THROW(ElementRows(name, {"v"}), invalid_argument) << name;
    EXPECT_THROW(ElementRows("Pair", {"i", "v"}).add({"1"}), invalid_argument);

    DOMElement& list = parse("<List/>");
    using namespace std::string_view_literals;
    // The suffix matters for the last value: it keeps the null character as a text of length 1,
    // where a plain C string would be empty.
    for (const std::string_view value :
         {"a b"sv, "&"sv, "<"sv, "\""sv, "'"sv, "\t"sv, "\n"sv, "é"sv, "\0"sv}) {
        ElementRows rows("Pair", {"i", "v"});
        // The bad value sits in the middle row, between good ones. Adding it is accepted;
        // appendTo() throws, and must do so before it has put the first row into the list.
        for (const std::string_view index : {"1", "2", "3"})
            rows.add({index, index == "2" ? value : "0.5"});
        EXPECT_THROW(rows.appendTo(list), invalid_argument) << value;
        EXPECT_FALSE(list.hasChildNodes()) << value;
    }
}

TEST_F(ElementRowsTest, RowsThatWereMovedAreNotWrittenInTheWrongPlace)
{
    DOMElement& root = parse("<r><a/><b/></r>");
    ElementRows rows("Pair", {"i", "v"});
    for (const std::string_view index : {"1", "2", "3"})
        rows.add({index, "0.5"});
    rows.appendTo(*GetChildElement(&root, "a"));
    // This moves 'a' from directly below the root to below 'c', two levels deeper than when its
    // rows were packed.
    AppendElement(*GetChildElement(&root, "b"), "c").appendChild(GetChildElement(&root, "a"));

    XmlHandler handler(Validation::None);
    // Writing reports this by its return value and the log, not by an exception.
    EXPECT_FALSE(handler.WriteDocument(*root.getOwnerDocument(), "out.xml"));
    EXPECT_THAT(log(), testing::HasSubstr("rows were packed for another place"));
}

} // namespace
} // namespace vkvr
