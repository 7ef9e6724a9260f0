/*
 * Tests the text helpers, the matching of fixed words, the mapping of asset kinds to families and
 * the errors of failed lookups. Much of it fixes how forgiving each function is about case and
 * surrounding blanks, since they differ. The asset kind test needs the engine fixture because it
 * reads the log.
 */
#include "utils/Text.h"
#include "support/EngineTest.h"
#include "utils/AssetKinds.h"
#include "utils/SimulationConfiguration.h"

namespace vkvr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AssetKinds = test::EngineTest;

TEST(Text, OnlyAsciiLettersChangeCase)
{
    // '@' and '[' are the neighbours of 'A' and 'Z' in ASCII, as '`' and '{' are of 'a' and 'z',
    // so a range that is off by one fails here.
    EXPECT_EQ(Normalize(" \t@AZ[ Österreich\r\n"), "@az[ Österreich");
    EXPECT_EQ(ToUpper("`az{é"), "`AZ{é");
    EXPECT_EQ(Normalize(" \t "), "");
}

TEST(Text, SplittingKeepsEmptyPiecesButNotAfterTheLastSeparator)
{
    // Four commas would bound five pieces; the empty one after the last comma is dropped.
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b"));
}

TEST(Text, FixedWordsAreMatchedWhole)
{
    EXPECT_TRUE(IsYes(" YES "));
    EXPECT_FALSE(IsYes("y"));
    // This check ignores case but not blanks, so the leading space in the next case makes the word
    // unknown.
    EXPECT_FALSE(IsMissingOrNotInList("Criteria", {"criteria"}));
    EXPECT_TRUE(IsMissingOrNotInList(" criteria", {"criteria"}));
    EXPECT_EQ(parseDealMode(" One Notch OUTN "), RatingsMode::OneNotchOutlook);
    // Text that is no known mode falls back to Criteria.
    EXPECT_EQ(parseDealMode("one notch out"), RatingsMode::Criteria);
    EXPECT_TRUE(IsReits({" Reits Commercial "}));
    // One entry that does not match is enough for a no.
    EXPECT_FALSE(IsReits({"reits commercial", "not found"}));
    EXPECT_EQ(NormalizeSovereignSector(" Sovereign "), "banking and finance");
    // Text that is not replaced comes back as it was, blanks included.
    EXPECT_EQ(NormalizeSovereignSector(" Energy "), " Energy ");
}

TEST_F(AssetKinds, EachKindLeadsToItsFamilysKeyAndAnUnknownOneIsLogged)
{
    int kind = 0;
    // The counter walks the kinds 0 to 9 by value, so reordering the enumeration breaks this list.
    // 10 is the first value beyond it.
    for (const char* key : {"corporate", "abs", "abs", "abs", "sme", "pf", "pf", "pf", "pf", "shared_name"})
        EXPECT_EQ(AssetTypeInterfaceKey(AssetTypeToInterface(AssetKind{kind++})), key);
    EXPECT_EQ(log(), "");

    EXPECT_EQ(AssetTypeToInterface(AssetKind{10}), AssetFamily::Unknown);
    EXPECT_THAT(log(), HasSubstr("Unknown asset type interface info."));
    EXPECT_EQ(AssetTypeInterfaceLabel(AssetFamily::Shared), "unknown_asset");
    EXPECT_THAT(log(), HasSubstr("Unknown asset type info."));
}

TEST(LookupResult, AFailedLookUpNamesTheFirstMissingKey)
{
    const NameMapStrDouble table{{"sme", {{"spain", 0.1}}}};
    EXPECT_EQ(FindNestedEntry("sme", "spain", table).valueOr(9.0), 0.1);
    EXPECT_EQ(FindNestedEntry("sme", "peru", table).error, "Entry 'peru' not found in map");
    // Both keys are missing here, and the outer one is reported.
    EXPECT_EQ(FindNestedEntry("abs", "peru", table).error, "Entry 'abs' not found in map");
    // The last argument decides whether a miss carries an error text.
    EXPECT_EQ(GetMapValue(7, {}, true).error, "Entry '7' not found in map");
    EXPECT_EQ(GetMapValue(7, {}, false).error, "");
}

} // namespace
} // namespace vkvr
