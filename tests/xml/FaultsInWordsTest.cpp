/*
 * Tests the sentences that the log gives when a document is refused. Most tests swap one piece of
 * a small deal for a faulty one, and wordsFor() parses the result and returns the sentences it
 * caused. The tests mostly compare the full list, so a missing, extra or misplaced sentence fails
 * as well as a wrong one. Line numbers are part of the expectations, so the line feeds in the
 * markup matter.
 */
#include "support/EngineTest.h"

namespace vkvr {
namespace {

using test::Replaced;
using test::WriteText;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using Validation = XmlHandler::Validation;

/// Line 5 holds the key under test, inside the asset 'C7'.
constexpr std::string_view kDeal = "<KVRInOutData>\n"
                                   "<Para><NumTrials v='10'/></Para>\n"
                                   "<Ptfl><Asst><Ain>\n"
                                   "<AID v='C7'/>\n"
                                   "<ParVal v='1'/>\n"
                                   "</Ain></Asst></Ptfl>\n"
                                   "</KVRInOutData>\n";

std::string WithLine5(std::string_view keys)
{
    // The keys replace 'ParVal', so the deal has none unless they bring their own. Line feeds in
    // them push the rest of the deal down.
    return Replaced(std::string(kDeal), "<ParVal v='1'/>", keys);
}

class FaultsInWords : public test::EngineTest {
protected:
    /// The lines in words that refusing the markup adds to the log.
    std::vector<std::string> wordsFor(const std::string& markup,
                                      Validation validation = Validation::DealSchema)
    {
        WriteText("deal.xml", markup);
        // The log keeps growing within a test, so only what follows this position belongs to the
        // present document.
        const std::size_t start = log().size();
        EXPECT_EQ(XmlHandler(validation).ParseCleanRoot("deal.xml"), nullptr) << markup;
        std::vector<std::string> words;
        std::istringstream added(log().substr(start));
        for (std::string line; std::getline(added, line);)
            if (const std::size_t text = line.find(") line ");
                line.starts_with("LM_ERROR") && text != line.npos)
                words.push_back(line.substr(text + 2));
        return words;
    }
};

TEST_F(FaultsInWords, EachFaultInAnAssetIsOneLineNamingKeyAssetValueAndWhatWasExpected)
{
    // 120 digits exceed the limit of 100 characters, and the message quotes the first 40 of them.
    const std::string longNumber(120, '1');
    // A suggestion appears only when some key is close: 'MatDat' and 'matdate' get one, 'Zebra'
    // does not. Three copies of 'VRat' still give one line. A second 'AID' does not rename the
    // asset, which stays 'C7'.
    const struct {
        std::string keys;
        std::string words;
    } cases[] = {
        {"<ParVal v='ten million'/>", "'ParVal' of asset 'C7' is 'ten million', which is not a number"},
        {"<ParVal v='" + longNumber + "'/>", "'ParVal' of asset 'C7' is '" + longNumber.substr(0, 40) +
                                                 "...', which is longer than 100 characters"},
        {"<MatDat v='2030-01-01'/>", "'MatDat' in asset 'C7' is not a key; the nearest is 'MatDate'"},
        {"<matdate v='2030-01-01'/>", "'matdate' in asset 'C7' is not a key; the nearest is 'MatDate'"},
        {"<Zebra v='1'/>", "'Zebra' in asset 'C7' is not a key"},
        {"<VRat v='b'/><VRat v='b'/><VRat v='b'/>", "'VRat' of asset 'C7' is given twice"},
        {"<AID v='C8'/>", "'AID' of asset 'C7' is given twice"},
        {"<ParVal w='1'/>",
         "'ParVal' of asset 'C7' has an attribute 'w', which it does not take; the nearest is 'v'"},
        {"<ParVal v='1'>one</ParVal>", "'ParVal' of asset 'C7' holds the text 'one', which it may not"},
        {"<Issuer><Country v='x'/><Country v='y'/></Issuer>",
         "'Country' in 'Issuer' of asset 'C7' is given twice"},
        {"<AoSch><Pair i='first' v='1'/></AoSch>",
         "'Pair' in 'AoSch' of asset 'C7' has i='first', which is not an integer"},
        {"<AoSch><Pair v='1'/></AoSch>",
         "'Pair' in 'AoSch' of asset 'C7' lacks the attribute 'i', which it needs"},
    };
    // ElementsAre with one entry also demands that no second line follows from the same fault.
    for (const auto& [keys, words] : cases)
        EXPECT_THAT(wordsFor(WithLine5(keys)), ElementsAre("line 5: " + words)) << keys;
}

TEST_F(FaultsInWords, AMisspeltKeyIsOneFaultAndARepeatBesideItIsNotMasked)
{
    EXPECT_THAT(wordsFor(WithLine5("<MatDat v='2030-01-01'/>\n<VRat v='b'/> <VRat v='b'/>")),
                ElementsAre("line 5: 'MatDat' in asset 'C7' is not a key; the nearest is 'MatDate'",
                            "line 6: 'VRat' of asset 'C7' is given twice"));
}

// White space around the text is dropped, and a line feed within it becomes a space. With the two
// spaces that follow it, three stand between the words.
TEST_F(FaultsInWords, StrayTextIsNamedAtTheLineWhereItBegins)
{
    // The asset's 'Ain' begins on line 3, and the text on line 6.
    EXPECT_THAT(wordsFor(WithLine5("\n     stray\n  words  \n")),
                ElementsAre("line 6: 'Ain' of asset 'C7' holds the text 'stray   words', which it may not"));
}

TEST_F(FaultsInWords, AnAssetIsNamedByItsIdWhereverItStandsAndByItsLineWithoutOne)
{
    const std::string idLast = Replaced(WithLine5("<ParVal v='x'/>\n<AID v='C7'/>"), "<AID v='C7'/>\n", "\n");
    EXPECT_THAT(wordsFor(idLast),
                ElementsAre("line 5: 'ParVal' of asset 'C7' is 'x', which is not a number"));

    // An empty id counts as none, and the asset is then named by the line where its element
    // begins.
    const std::string noId = Replaced(WithLine5("<ParVal v='x'/>"), "<AID v='C7'/>", "<AID v=''/>");
    EXPECT_THAT(wordsFor(noId),
                ElementsAre("line 5: 'ParVal' of the asset at line 3 is 'x', which is not a number"));

    // The fault is in the asset element itself, so its line already opens the sentence and is not
    // repeated as the asset's name.
    EXPECT_THAT(wordsFor(Replaced(std::string(kDeal), "<Asst><Ain>", "<Asst></Asst>\n<Asst><Ain>")),
                ElementsAre("line 3: an asset without an 'AID' lacks 'Ain', which it needs"));
}

TEST_F(FaultsInWords, AFaultOutsideAnAssetNamesItsSection)
{
    const std::string deal = Replaced(std::string(kDeal), "NumTrials", "NumTrails");
    EXPECT_THAT(wordsFor(deal),
                ElementsAre("line 2: 'NumTrails' in 'Para' is not a key; the nearest is 'NumTrials'"));
    // Only the opening tag changes, so '</Para>' no longer matches it. That gives two faults on
    // one line: the unknown key and the broken markup.
    EXPECT_THAT(wordsFor(Replaced(std::string(kDeal), "<Para>", "<Param>")),
                ElementsAre("line 2: 'Param' in 'KVRInOutData' is not a key; the nearest is 'Para'",
                            StartsWith("line 2: the XML is broken: ")));
    // This name resembles no permitted root, so the message states the required one in place of a
    // nearest match.
    EXPECT_THAT(wordsFor("<Deal/>"),
                ElementsAre("line 1: 'Deal' cannot be the top element; it must be 'KVRInOutData'"));
}

TEST_F(FaultsInWords, BrokenXmlIsNamedAtItsLineAfterTheFaultsBeforeIt)
{
    EXPECT_THAT(wordsFor(WithLine5("<ParVal v='x'>")),
                ElementsAre("line 5: 'ParVal' of asset 'C7' is 'x', which is not a number",
                            StartsWith("line 6: the XML is broken: ")));
    // The text is empty, cut off within a tag, or closed by the wrong name. Without validation
    // there is just the parser's complaint, of which only the line prefix is fixed.
    for (const std::string& broken : {std::string(), std::string("<Deal"), std::string("<Deal>\n</Dael>")})
        EXPECT_THAT(wordsFor(broken, Validation::None), ElementsAre(StartsWith("line "))) << broken;
}

TEST_F(FaultsInWords, ValuesOfAnEnumerationADateAndASequenceAreSaidInWords)
{
    // This test writes a schema of its own, so that it controls the types and the order. Both
    // children are optional, so leaving one out adds no fault of its own.
    WriteText("../StaticData/KVRInOutData.xsd", R"(
        <xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'>
          <xs:element name='Deal'><xs:complexType><xs:sequence>
            <xs:element name='Start' type='xs:date' minOccurs='0'/>
            <xs:element name='Basis' minOccurs='0'><xs:complexType><xs:attribute name='v'><xs:simpleType>
              <xs:restriction base='xs:string'><xs:enumeration value='yes'/><xs:enumeration value='no'/>
              </xs:restriction></xs:simpleType></xs:attribute></xs:complexType></xs:element>
          </xs:sequence></xs:complexType></xs:element>
        </xs:schema>)");
    // The text has the form of a date, but there is no month 13.
    EXPECT_THAT(
        wordsFor("<Deal>\n<Start>2025-13-01</Start></Deal>"),
        ElementsAre("line 2: 'Start' in 'Deal' is '2025-13-01', which is not a date like 2025-01-01"));
    EXPECT_THAT(wordsFor("<Deal>\n<Basis v='maybe'/></Deal>"),
                ElementsAre("line 2: 'Basis' in 'Deal' is 'maybe', which is not one of 'yes', 'no'"));
    // Both values are valid here, so the order is the only fault.
    EXPECT_THAT(wordsFor("<Deal><Basis v='yes'/>\n<Start>2025-01-01</Start></Deal>"),
                ElementsAre("line 2: 'Start' in 'Deal' comes after 'Basis', but must come before it"));
    // Two swapped letters are close enough for a suggestion, unlike the root name in the test on
    // sections.
    EXPECT_THAT(wordsFor("<Dael/>"),
                ElementsAre("line 1: 'Dael' cannot be the top element; the nearest is 'Deal'"));
}

TEST_F(FaultsInWords, WhatTheSecondReadingMissesIsStillSaidByLine)
{
    // The root has the right name but another namespace. The wording is left open, and the test
    // asks for at least one line and a position in each; without the first condition, an empty
    // list would pass.
    EXPECT_THAT(wordsFor("<KVRInOutData xmlns='urn:elsewhere'/>"),
                AllOf(Not(IsEmpty()), Each(StartsWith("line 1: "))));
}

TEST_F(FaultsInWords, HostileDocumentsGiveFewBoundedLines)
{
    // The 5000 unknown keys give 100 lines and one more that says there are others, hence 101.
    std::string manyFaults = WithLine5("");
    for (int i = 0; i < 5000; ++i)
        manyFaults = Replaced(std::move(manyFaults), "</Ain>", "<Zebra/></Ain>");
    EXPECT_THAT(wordsFor(manyFaults),
                AllOf(SizeIs(101), Contains(HasSubstr("the first 100; there are more"))));

    // The elements are never closed, so the nesting really reaches 100,000 levels unless reading
    // stops at the limit of 200.
    std::string deep = "<KVRInOutData>";
    for (int i = 0; i < 100'000; ++i)
        deep += "<Para>";
    EXPECT_THAT(wordsFor(deep), Contains(HasSubstr("nested more than 200 deep")));

    // The name is cut to 40 characters in the message, and a name this long gets no suggestion.
    const std::string hugeName(1'000'000, 'K');
    EXPECT_THAT(wordsFor(WithLine5("<" + hugeName + "/>")),
                ElementsAre("line 5: '" + hugeName.substr(0, 40) + "...' in asset 'C7' is not a key"));
    // Each of the two characters takes four bytes in UTF-8 and must be quoted whole, not split or
    // replaced.
    EXPECT_THAT(wordsFor(WithLine5("<ParVal v='\xF0\x9D\x84\x9E\xF0\x9D\x84\x9E'/>")),
                ElementsAre(HasSubstr("is '\xF0\x9D\x84\x9E\xF0\x9D\x84\x9E', which")));
    EXPECT_THAT(
        wordsFor("<?xml version='1.0' encoding='UTF-16'?><KVRInOutData>\n<Para/><Para/></KVRInOutData>"),
        ElementsAre(AllOf(StartsWith("line 1: "), HasSubstr("'UTF-16'")),
                    "line 2: 'Para' in 'KVRInOutData' is given twice"));
    // The DOCTYPE is refused as such, so the entity it declares adds no second message.
    EXPECT_THAT(wordsFor("<!DOCTYPE KVRInOutData [<!ENTITY a 'aaaaaaaa'>]><KVRInOutData>&a;</KVRInOutData>"),
                ElementsAre("line 1: a DOCTYPE is not allowed"));
}

} // namespace
} // namespace vkvr
