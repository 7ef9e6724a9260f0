/*
 * Builds collateral items from XML and checks the amount recovered at each of 18 rating levels. A
 * home takes its values from the engine's results under the item's ID, commercial property loses a
 * haircut read from one of two tables, and cash keeps its own value; a prior charge is then taken
 * off. The tables are static members that tests fill or damage before they build an item. Unusable
 * items give errors and zero amounts, but a malformed date throws.
 */
#include "components/CompCollateral.h"
#include "support/CreditTest.h"
#include "utils/InputError.h"
#include "xml/ElementIndex.h"

namespace vkvr::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Collateral : public CreditTest {
protected:
    Collateral()
    {
        // Table keys are lower case, though items may write 'Italy'.
        CompCollateral::smeMvdsCmclPre2011["italy"] = FlatRow(0.5);
        CompCollateral::smeMvdsCmclPost2010["italy"] = FlatRow(0.25);
    }

    CompCollateral item(const std::string& type, const std::string& country, const std::string& more = {})
    {
        return CompCollateral(&parse("<Item><ID v='C1'/><aID v='A1'/><Type v='" + type + "'/><Cntry v='" +
                                     country + "'/>" + more + "</Item>"));
    }

    CompCollateral office(const std::string& country, const std::string& valuationDate)
    {
        return item("commercial property", country, "<Val v='100'/><ValDate v='" + valuationDate + "'/>");
    }
};

TEST_F(Collateral, AHomeTakesTheEnginesValuesAndIsCappedInTwoCountriesOnly)
{
    // Less the prior charge of 10, AAA gives 40, the three AA levels 50, and B, which also serves
    // the two levels below b-, 85. In the capped countries, MrgtInscrip holds these at 60.
    ResiRecoveryResults["C1"] = {{"AAA", 50}, {"AA", 60}, {"A", 70}, {"BBB", 80}, {"BB", 90}, {"B", 95}};
    const auto amountsIn = [this](const char* country) {
        return item("Residential Property", country, "<PriorChrg v='10'/><MrgtInscrip v='60'/>")
            .getRecoveryAmounts();
    };
    EXPECT_THAT(amountsIn("Italy"),
                ElementsAre(40, 50, 50, 50, 60, 60, 60, 70, 70, 70, 80, 80, 80, 85, 85, 85, 85, 85));
    for (const char* country : {"United Kingdom", "germany"})
        EXPECT_THAT(amountsIn(country),
                    ElementsAre(40, 50, 50, 50, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60));

    // A rating without an engine result counts as zero, and taking off the prior charge does not
    // make it negative.
    ResiRecoveryResults["C1"].erase("AAA");
    EXPECT_EQ(amountsIn("italy")[rating::kAAA], 0.0);
}

TEST_F(Collateral, CommercialPropertyLosesTheHaircutOfItsValuationYear)
{
    EXPECT_THAT(office("Italy", "2010-12-31").getRecoveryAmounts(), AllAbout(50));
    EXPECT_THAT(office("Italy", "2011-01-01").getRecoveryAmounts(), AllAbout(75));

    // A negative haircut must not raise the amount: 100 x 1.2 would be 120.
    CompCollateral::smeMvdsCmclPost2010["italy"] = FlatRow(-0.2);
    EXPECT_THAT(office("italy", "2020-01-01").getRecoveryAmounts(), AllAbout(100));
}

TEST_F(Collateral, AnyOtherTypeKeepsItsValueAndNeedsNoDate)
{
    // The multiplier comes before the prior charge: 100 x 0.8 - 30 = 50, where the other order
    // would give 56.
    const std::string terms = "<Val v='100'/><CltMult v='0.8'/><PriorChrg v='30'/>";
    EXPECT_THAT(item("cash", "mars", terms).getRecoveryAmounts(), AllAbout(50));
    EXPECT_THAT(item("cash", "mars", terms + "<MrgtInscrip v='45'/>").getRecoveryAmounts(), AllAbout(45));

    const CompCollateral worthless = item("cash", "mars", "<PriorChrg v='30'/>");
    EXPECT_TRUE(worthless.isValid());
    EXPECT_THAT(worthless.getRecoveryAmounts(), AllAbout(0));
}

TEST_F(Collateral, TypeCodesAreTranslated)
{
    CompCollateral::uiCltTypeMap["CRE"] = "Commercial Property";
    EXPECT_THAT(item("CRE", "italy", "<Val v='100'/><ValDate v='2020/1/1'/>").getRecoveryAmounts(),
                AllAbout(75));
}

TEST_F(Collateral, AnUnusableItemSaysWhyAndYieldsNothing)
{
    CompCollateral::smeMvdsCmclPre2011["italy"].resize(3);
    // No engine results are entered for C1 here, hence the residential item's message. One item
    // can gather several messages, and their order is part of the comparison.
    const std::pair<CompCollateral, Messages> cases[] = {
        {CompCollateral(&parse("<Item><Val v='-5'/><PriorChrg v='-1'/></Item>")),
         {" Missing Data: Collateral ID", " Missing Data: Collateral Asset ID",
          " Wrong Data: Collateral less than zero", " Wrong Data: Priorcharge less than zero"}},
        {item("residential property", "italy", "<Val v='100'/>"),
         {"[ CompCollateral ] Dwellcore Output empty"}},
        {item("other", "italy", "<Val v='100'/>"), {" Missing Data: Collateral Country"}},
        {item("commercial property", "italy", "<Val v='100'/>"), {" Missing Data: Collateral ValDate"}},
        {office("mars", "2020-01-01"),
         {" Missing Data: Collateral Country",
          "[ CompCollateral ] Table SME_MVDS_CMCL_POST2010 has no row 'mars'."}},
        {office("italy", "2005-01-01"),
         {"[ CompCollateral ] Table SME_MVDS_CMCL_PRE2011 has only 3 of 18 values in row 'italy'."}},
    };
    for (const auto& [collateral, errors] : cases) {
        EXPECT_EQ(collateral.getErrors(), errors);
        EXPECT_THAT(collateral.getRecoveryAmounts(), AllAbout(0)) << errors.front();
    }
}

TEST_F(Collateral, AMalformedDateThrowsAndNamesTheItem)
{
    // Cash needs no date, but one that is given must still be readable.
    EXPECT_THAT([this] { item("cash", "italy", "<ValDate v='soon'/>"); },
                testing::ThrowsMessage<InputError>(HasSubstr("'C1': ValDate 'soon'")));
}

} // namespace
} // namespace vkvr::test
