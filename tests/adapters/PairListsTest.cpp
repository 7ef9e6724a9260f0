/*
 * Runs the example simulations and checks that the pair lists in their output survive being taken
 * out and written back, once packed and once with an element for each pair. Each pass parses the
 * output file afresh, empties the lists while keeping their values, refills them and serialises
 * the document, whose text must equal the simulation's own. A separate test checks how a value
 * that is not a number is reported.
 */
#include "adapters/output/PairLists.h"
#include "support/EngineTest.h"
#include "support/ExportTest.h"
#include "utils/InputError.h"
#include "utils/Numbers.h"

#include <cmath>

namespace vkvr::test {
namespace {

using namespace testing;

struct PairList {
    // Points into the parsed document, which owns the element, so the record is of use only while
    // that document lives.
    DOMElement* element;
    std::vector<double> values;
    int firstIndex;
};

/// The lists that a simulation writes, whose pairs are taken out.
std::vector<PairList> TakePairLists(const DOMDocument& document)
{
    std::vector<PairList> lists;
    for (const std::string_view name : {"OutDistributionDefaultNum", "OutDefaultTiming", "DefaultNotional",
                                        "LossAAA", "LossAA", "LossA", "LossBBB"}) {
        DOMElement* list = GetSingleElementByTagName(document.getDocumentElement(), name);
        const DOMElement* first = list != nullptr ? list->getFirstElementChild() : nullptr;
        // A list that is missing or has no pairs leaves nothing to rewrite, nor a first pair to
        // take the index from.
        if (first == nullptr)
            continue;
        // Values and first index must be read before the loop below removes the pairs that hold
        // them.
        lists.push_back(
            {list, ReadPairValues(list), *ParseNumber<int>(FromXmlString(first->getAttribute(u"i")))});
        while (list->hasChildNodes())
            RemoveNode(list->getFirstChild());
    }
    return lists;
}

/// How the pairs were written before they were packed.
void AppendPairElements(DOMElement& list, std::span<const double> values, int firstIndex)
{
    for (int index = firstIndex; const double value : values) {
        DOMElement& pair = AppendElement(list, "Pair");
        SetAttribute(pair, "i", IntToString(index++));
        SetNumberAttribute(pair, "v", value);
    }
}

class ExampleOutputTest : public ExportTest, public WithParamInterface<std::string> {};

TEST_P(ExampleOutputTest, IsWhatTheSerialiserWritesWithAnElementForEachPair)
{
    ASSERT_TRUE(simulate(QuickExample(GetParam()))) << log();
    const std::string output = ReadText(outputFile);
    for (const bool packed : {false, true}) {
        XmlHandler handler(XmlHandler::Validation::DealSchema);
        const DOMDocument* document = handler.ParseDocument(outputFile.string());
        ASSERT_THAT(handler.parserMessages(), IsEmpty());
        const std::vector<PairList> lists = TakePairLists(*document);
        ASSERT_GE(lists.size(), 6u);
        // WritePairList has a default for its last argument, but a call through a function pointer
        // cannot use it, so the index is passed in both cases.
        for (const auto& [list, values, firstIndex] : lists)
            (packed ? WritePairList : AppendPairElements)(*list, values, firstIndex);
        ASSERT_TRUE(handler.WriteDocument(*document, "rewritten.xml"));
        // EXPECT_EQ would print megabytes.
        EXPECT_TRUE(ReadText("rewritten.xml") == output) << (packed ? "packed" : "an element for each pair");
    }
}

INSTANTIATE_TEST_SUITE_P(, ExampleOutputTest, ValuesIn(ExampleNames()),
                         [](const auto& example) { return example.param; });

using PairListTest = EngineTest;

TEST_F(PairListTest, AValueThatIsNoNumberNamesItsPlace)
{
    const std::vector<double> values = {0.5, std::nan(""), 0.25};
    EXPECT_THAT([&] { WritePairList(parse("<LossAAA/>"), values); },
                ThrowsMessage<InputError>(HasSubstr("'v' of 'Pair'")));
}

} // namespace
} // namespace vkvr::test
