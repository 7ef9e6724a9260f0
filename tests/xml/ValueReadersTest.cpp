/*
 * Feeds small hand-written XML fragments to the value readers and checks both the result and what
 * is reported. The fixture wraps each fragment in an Asst element, and in a List for indexed
 * reads, so a test spells out just the entries it is about. Scalar reads come first, then vectors
 * and maps built from i/v pairs, whose rules for incomplete entries differ.
 */
#include "xml/ValueReaders.h"
#include "support/EngineTest.h"
#include "utils/InputError.h"

namespace vkvr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class ValueReaders : public test::EngineTest {
protected:
    const DOMElement* asset(const std::string& keys) { return &parse("<Asst>" + keys + "</Asst>"); }
    const DOMElement* list(const std::string& entries) { return asset("<List>" + entries + "</List>"); }
};

TEST_F(ValueReaders, AKeyIsReadAtAnyDepthAsTheTypeAskedFor)
{
    const DOMElement* scope = asset("<Issuer><Key v='4.5'/></Issuer>");
    EXPECT_EQ(GetElementValue<double>(scope, "Key").value, 4.5);
    EXPECT_EQ(GetElementValue<std::string>(scope, "Key").value, "4.5");
    // The text 4.5 is not cut down to 4: a value that does not fit the type counts as not found.
    EXPECT_FALSE(GetElementValue<int>(scope, "Key").found());
    // The attribute is looked up on Asst itself, so the v on the nested Key does not count.
    EXPECT_EQ(GetAttribute<double>(scope, "v").error, "Attribute 'v' not found in map");
}

TEST_F(ValueReaders, AnAbsentOrEmptyKeyIsMissingInSilence)
{
    for (const char* keys : {"", "<Key/>", "<Key v=''/>"})
        EXPECT_EQ(GetElementValue<double>(asset(keys), "Key").error, "Entry 'Key' not found in map");
    EXPECT_FALSE(GetElementValue<double>(nullptr, "Key").found());
    EXPECT_EQ(log(), "");
}

TEST_F(ValueReaders, ADroppedValueIsMissingWithAWarningThatNamesItsAsset)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<Key v='nan'/>", "'nan' is not a usable number"},
        {"<Key v='inf'/>", "'inf' is not a usable number"},
        {"<Key v='1'/><Issuer><Key v='1'/></Issuer>", "it is given more than once"},
    };
    // In the last case both keys hold 1, at different depths; equal values are still a duplicate.
    for (const auto& [keys, reason] : cases) {
        EXPECT_FALSE(GetElementValue<double>(asset("<AID v='A7'/>" + keys), "Key").found());
        EXPECT_THAT(log(), HasSubstr("Ignored 'Key' in 'Asst' of asset 'A7': " + reason));
    }
}

TEST_F(ValueReaders, AVectorIsLaidOutByIndex)
{
    const DOMElement* scope =
        list("<e i='3' v='9'/> <!-- c --> <e/> <e i='1' v='0.1'/> <e i='-1' v='5'/> <e i='3' v='0.3'/>");
    // The highest index, 3, gives four slots. Slots 0 and 2 have no entry and stay 0.0, the later
    // i='3' replaces 9 with 0.3, and the negative index is dropped.
    EXPECT_THAT(ReadIndexedVector(scope, "List").value, ElementsAre(0.0, 0.1, 0.0, 0.3));
    // An index without a value rejects the whole vector here, whereas a map skips such an entry.
    for (const char* entries : {"", "<e i='0' v='1'/>", "<e i='1' v='1'/><e i='2'/>", "<e i='1' v='nan'/>"})
        EXPECT_FALSE(ReadIndexedVector(list(entries), "List").found()) << entries;
}

TEST_F(ValueReaders, AHugeIndexRefusesTheDeal)
{
    // The first index still fits a 32-bit int, the second does not; both must end in the same
    // exception.
    for (const char* entries : {"<e i='2000000000' v='1'/>", "<e i='99999999999' v='1'/>"})
        EXPECT_THAT([&] { ReadIndexedVector(list(entries), "List"); },
                    testing::ThrowsMessage<InputError>(HasSubstr("List")))
            << entries;
}

TEST_F(ValueReaders, AMapSkipsHalfEntriesButNotUnreadableOnes)
{
    EXPECT_THAT(ReadIndexedMap(list("<e i='2'/><e i='0' v='1'/><e i='20250101' v='2'/>"), "List").value,
                ElementsAre(Pair(0, 1.0), Pair(20250101, 2.0)));

    // This failure is reported on stdout, so capture has to start before the call. The readable
    // entry for 1 is lost along with the bad one.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ReadIndexedMap(list("<e i='1' v='1'/><e i='2' v='x'/>"), "List").found());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unexpected Exception \n");
}

} // namespace
} // namespace vkvr
