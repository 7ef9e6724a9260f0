/*
 * Runs XmlHandler on real files and compares the messages it collects, or the text it writes back.
 * The fixture puts a small schema where the handler looks for it, and a test that needs another
 * one overwrites it before creating a handler. Most tests go through MessagesFor, which writes a
 * deal, parses it with a new handler and returns the messages, so nothing carries over between
 * calls except the files on disk.
 */
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace vkvr {
namespace {

using test::ReadText;
using test::WriteText;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Validation = XmlHandler::Validation;

constexpr const char* kSchemaPath = "../StaticData/KVRInOutData.xsd";
// The attributes have no type, so any text is valid in them. The default on unit matters to the
// output test: validation supplies it although the deal never wrote it.
constexpr const char* kDealElement = R"(
    <xs:element name="Deal"><xs:complexType><xs:sequence>
      <xs:element name="Key" minOccurs="0" maxOccurs="unbounded"><xs:complexType>
        <xs:attribute name="v"/> <xs:attribute name="unit" default="euro"/>
      </xs:complexType></xs:element>
    </xs:sequence></xs:complexType></xs:element>)";

std::string Schema(const std::string& content, const std::string& attributes = "")
{
    return "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' " + attributes + ">" + content +
           "</xs:schema>";
}

std::string Repeated(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

// Ignores the parse result and returns the messages by value, so they outlive the local handler.
std::vector<std::string> MessagesFor(const std::string& markup,
                                     Validation validation = Validation::DealSchema)
{
    WriteText("deal.xml", markup);
    XmlHandler handler(validation);
    handler.ParseDocument("deal.xml");
    return handler.parserMessages();
}

class XmlFiles : public test::EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so a schema replaced by one test is restored
    // before the next.
    XmlFiles() { WriteText(kSchemaPath, Schema(kDealElement)); }
};

TEST_F(XmlFiles, AMessageHasItsSeverityAndLine)
{
    EXPECT_THAT(MessagesFor("<Deal>\n\n<Key typo='1'/></Deal>"),
                ElementsAre(AllOf(StartsWith("Error: "), HasSubstr("typo"), EndsWith(" 3"))));
    EXPECT_THAT(MessagesFor("<Deal>\n<Key></Deal>"), Contains(AllOf(StartsWith("Fatal: "), EndsWith(" 2"))));
    EXPECT_THAT(MessagesFor(""), Contains(StartsWith("Fatal: ")));
    EXPECT_THAT(MessagesFor("<Other/>"), Not(IsEmpty()));
    EXPECT_THAT(MessagesFor("<Other/>", Validation::None), IsEmpty());
}

TEST_F(XmlFiles, APathIsAFileAndNeverAUrl)
{
    // The percent sign is part of the file name. Decoding it would look for 'a b é.xml', which
    // does not exist and is refused below.
    WriteText("a%20b é.xml", "<Deal/>");
    EXPECT_NE(XmlHandler(Validation::DealSchema).ParseCleanRoot("a%20b é.xml"), nullptr);

    // The target really exists, so the file: form fails because of its spelling and not because
    // the file is absent.
    WriteText("../deal.xml", "<Deal/>");
    for (const std::string path : {"file:../deal.xml", "http://127.0.0.1:1/deal.xml", "a b é.xml"}) {
        EXPECT_EQ(XmlHandler(Validation::DealSchema).ParseCleanRoot(path), nullptr);
        EXPECT_THAT(log(), HasSubstr("Fatal: cannot open '" + path + "'"));
    }
}

TEST_F(XmlFiles, ADoctypeIsRefused)
{
    // ElementsAre demands exactly one message: parsing stops at the DOCTYPE, before the external
    // DTD or the entity can add another. This holds without validation too.
    for (const Validation validation : {Validation::None, Validation::DealSchema})
        for (const char* markup :
             {"<!DOCTYPE Deal><Deal/>", "<!DOCTYPE Deal SYSTEM 'http://127.0.0.1:1/a.dtd'><Deal/>",
              "<!DOCTYPE Deal [<!ENTITY secret SYSTEM '/etc/passwd'>]><Deal>&secret;</Deal>"})
            EXPECT_THAT(MessagesFor(markup, validation), ElementsAre("Fatal: a DOCTYPE is not allowed 1"));
}

TEST_F(XmlFiles, SchemasNamedByTheDocumentAreIgnored)
{
    // This schema gives Deal no type and would therefore accept any child. The error for Typo
    // proves that the fixture's schema still decides.
    WriteText("lax.xsd", Schema("<xs:element name='Deal'/>"));
    WriteText("foreign.xsd", Schema("<xs:element name='Deal'/>", "targetNamespace='urn:x'"));
    const std::string start = "<Deal xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' ";
    for (const std::string hint : {"lax.xsd", "missing.xsd", "http://127.0.0.1:1/a.xsd"}) {
        const std::string tag = start + "xsi:noNamespaceSchemaLocation='" + hint + "'>";
        EXPECT_THAT(MessagesFor(tag + "<Key/></Deal>"), IsEmpty()) << hint;
        EXPECT_THAT(MessagesFor(tag + "<Typo/></Deal>"), Contains(HasSubstr("Typo"))) << hint;
    }
    // foreign.xsd declares this very element, so loading it would make the deal valid; an error
    // shows it was not used.
    EXPECT_THAT(MessagesFor(start + "xmlns='urn:x' xsi:schemaLocation='urn:x foreign.xsd'/>"),
                Contains(StartsWith("Error: ")));
}

TEST_F(XmlFiles, TheSchemaMayIncludeFilesBesideIt)
{
    WriteText(kSchemaPath, Schema("<xs:include schemaLocation='more/first.xsd'/>"));
    // second.xsd is resolved against the folder of first.xsd, giving more/second.xsd and not a
    // file next to the main schema.
    WriteText("../StaticData/more/first.xsd", Schema("<xs:include schemaLocation='second.xsd'/>"));
    WriteText("../StaticData/more/second.xsd", Schema(kDealElement));
    EXPECT_THAT(MessagesFor("<Deal><Key/></Deal>"), IsEmpty());
    EXPECT_THAT(MessagesFor("<Deal><Typo/></Deal>"), Contains(HasSubstr("Typo")));
}

TEST_F(XmlFiles, AnUnusableSchemaRefusesEveryDeal)
{
    const auto refusal = Contains(HasSubstr("KVRInOutData.xsd' is not usable"));
    // Malformed XML, an unresolved type and a missing include. In the third, Deal itself is fully
    // declared, yet the schema is refused as a whole.
    for (const std::string& schema :
         {std::string("<broken"), Schema("<xs:element name='Deal' type='unknown'/>"),
          Schema("<xs:include schemaLocation='missing.xsd'/>" + std::string(kDealElement))}) {
        WriteText(kSchemaPath, schema);
        EXPECT_THAT(MessagesFor("<Deal/>"), refusal) << schema;
    }
    std::filesystem::remove(kSchemaPath);
    EXPECT_THAT(MessagesFor("<Deal/>"), refusal);
}

TEST_F(XmlFiles, DepthIsLimitedAndWidthIsNot)
{
    // 2000 siblings pass, while 100,000 nested levels are stopped. Each level also holds a closed
    // b element, so the limit has to work while other elements keep ending.
    for (const Validation validation : {Validation::None, Validation::DealSchema}) {
        EXPECT_THAT(MessagesFor("<Deal>" + Repeated("<Key/><Key></Key>", 1000) + "</Deal>", validation),
                    IsEmpty());
        EXPECT_THAT(
            MessagesFor("<Deal>" + Repeated("<a><b/>", 100'000) + Repeated("</a>", 100'000) + "</Deal>",
                        validation),
            Contains(HasSubstr("nested too deeply")));
    }
}

TEST_F(XmlFiles, OutputIsIndentedOmitsSchemaDefaultsAndIsStableWhenFedBack)
{
    // The clef lies beyond the 16-bit range and takes two UTF-16 units, so it checks that
    // surrogate pairs survive the round trip.
    WriteText("deal.xml", "<Deal><Key v='é &amp; 𝄞'/><!-- note --></Deal>");
    // Overwrites its own input, so the second call parses what the first one wrote.
    const auto rewrite = [] {
        XmlHandler handler(Validation::DealSchema);
        EXPECT_TRUE(handler.WriteDocument(*handler.ParseDocument("deal.xml"), "deal.xml"));
        return ReadText("deal.xml");
    };
    const std::string first = rewrite();
    EXPECT_THAT(first, HasSubstr("\n  <Key v=\"é &amp; 𝄞\"/>\n"));
    // Indentation from the first pass is now whitespace in the input; if it were kept and indented
    // again, the file would grow.
    EXPECT_EQ(rewrite(), first);
}

TEST_F(XmlFiles, AFailedWriteIsReportedAndTheOldFileSurvives)
{
    WriteText("deal.xml", "<Deal/>");
    XmlHandler handler(Validation::None);
    DOMDocument& document = *handler.ParseDocument("deal.xml");
    EXPECT_FALSE(handler.WriteDocument(document, "missing/out.xml"));
    EXPECT_THAT(log(), HasSubstr("Failed while writing 'missing/out.xml'"));

    // XML 1.0 does not allow U+0001, so this write fails on content and not on the path.
    SetAttribute(*document.getDocumentElement(), "v", "\x01");
    EXPECT_FALSE(handler.WriteDocument(document, "deal.xml"));
    EXPECT_EQ(ReadText("deal.xml"), "<Deal/>");
    // The exact listing also proves that the failed writes left no partial or temporary file
    // behind.
    EXPECT_THAT(ListDirectory("."), ElementsAre(".", "..", "deal.xml", "test.log"));
}

} // namespace
} // namespace vkvr
