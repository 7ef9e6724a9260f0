/*
 * Checks which inner CDOs a portfolio accepts and which issuers receive the concentration stress.
 * Assets and parameters go in as text, and stressed() reduces the built portfolio to a string of
 * one-letter ids in deal order. Refused deals go through errorsOf instead, and one test follows
 * the stress into the simulated portfolio.
 */
#include "support/DealTest.h"

namespace vkvr::test {
namespace {

using namespace testing;

class PortfolioBuilderTest : public DealTest {
protected:
    /// The ids of the stressed assets, run together.
    std::string stressed(std::string_view assets, std::string_view parameters)
    {
        const auto portfolio = portfolioOf(assets, Stresses(parameters));
        std::string ids;
        for (const auto& asset : portfolio->currentAssets()) {
            // The mark on the asset and the factor on its issuer record the same decision and must
            // not drift apart.
            EXPECT_EQ(asset->getCompICS()->isSelected(), asset->getIssuer()->hasOcuFactor());
            if (asset->getCompICS()->isSelected())
                ids += asset->getId();
        }
        return ids;
    }
};

TEST_F(PortfolioBuilderTest, BadInnerCdosRefuseTheDeal)
{
    const auto errorsWith = [this](const std::string& tranches) {
        return errorsOf(Bond("A"), Stresses() + InnerTranche(4) + tranches);
    };
    EXPECT_THAT(errorsWith(InnerTranche(7, "AttachmentPoint=, MaturityDate=")),
                ElementsAre("Rejected tranche '7' (InnerCDO number 2):", " Missing Data  AttachmentPoint ",
                            " Missing Data  MaturityDate "));
    EXPECT_THAT(errorsWith(InnerTranche(7, "AttachmentPoint=40")),
                ElementsAre("Rejected tranche '7' (InnerCDO number 2):",
                            "[ iCDO ] Detachment Point lower than Attachment Point."));
    // The numbers count each tranche in the text, so the repeats are 3 and 4. Tranche 7 is counted
    // but draws no message: attaching at 30 leaves it no width, which is not an error.
    EXPECT_THAT(errorsWith(InnerTranche(7, "AttachmentPoint=30") + InnerTranche(4) + InnerTranche(4)),
                ElementsAre("Rejected tranche '4' (InnerCDO number 3):", "Non unique inner CDO ID",
                            "Rejected tranche '4' (InnerCDO number 4):", "Non unique inner CDO ID"));
}

TEST_F(PortfolioBuilderTest, AnInnerCdoWithoutWidthIsLeftOut)
{
    EXPECT_THAT(
        portfolioOf(Bond("A"), Stresses() + InnerTranche(1, "AttachmentPoint=30"))->currentInnerCdos(),
        IsEmpty());
    EXPECT_THAT(log(), HasSubstr("No inner CDOs in portfolio"));
}

TEST_F(PortfolioBuilderTest, ThresholdsAndMinimumNumberPickTheIssuersTogether)
{
    const std::string assets =
        Bond("C", "ParVal=15") + Bond("A", "ParVal=50") + Bond("B", "ParVal=30") + Bond("D", "ParVal=5");
    // The shares are 0.15, 0.5, 0.3 and 0.05, and a share equal to the size threshold qualifies.
    // MinNum adds the largest issuers below it, but in the last two rows AggNtlThreshold stops
    // that: B's 0.3 misses 0.4, then C's 0.15 misses 0.2. The second row shows that it takes
    // nothing from the issuers picked by size.
    const std::pair<const char*, const char*> cases[] = {
        {"IssSizeThreshold=0.3, MinNum=1", "AB"},
        {"IssSizeThreshold=0.3, AggNtlThreshold=1", "AB"},
        {"IssSizeThreshold=0.6", ""},
        {"IssSizeThreshold=0.6, MinNum=-1", ""},
        {"IssSizeThreshold=0.6, MinNum=3", "CAB"},
        {"IssSizeThreshold=0.6, MinNum=2, AggNtlThreshold=0.4", "A"},
        {"IssSizeThreshold=0.6, MinNum=9, AggNtlThreshold=0.2", "AB"},
    };
    for (const auto& [parameters, ids] : cases)
        EXPECT_EQ(stressed(assets, parameters), ids) << parameters;
}

TEST_F(PortfolioBuilderTest, TheBasisDecidesWhichIssuerIsLargest)
{
    // In the mildest scenario they would lose 30, 72 and 15, but only the last is likely to default.
    const std::string assets = Bond("N", "VRat=aaa") +
                               Bond("L", "VRat=aaa, ParVal=90, Seniority=subordinated") +
                               Bond("E", "ParVal=50");
    EXPECT_EQ(stressed(assets, "MinNum=1, SelectBasis=notional"), "N");
    EXPECT_EQ(stressed(assets, "MinNum=1, SelectBasis= LGD "), "L");
    EXPECT_EQ(stressed(assets, "MinNum=1, SelectBasis=el"), "E");
}

TEST_F(PortfolioBuilderTest, AMarkedAssetOverridesTheRuleInItsFamilyOnly)
{
    // B's mark beats A's 900, and C follows B because they share an issuer, even with no par. D
    // still comes in through MinNum, and so does F, since E's mark carries no weight among the
    // tranches.
    EXPECT_EQ(stressed(Bond("A", "ParVal=900") + Bond("B", "OCUS=Yes") + Bond("C", "IID=B, ParVal=0") +
                           SmeLoan("D") + AbsTranche("E", "OCUS=yes") + AbsTranche("F", "ParVal=200"),
                       "MinNum=1"),
              "BCDF");
}

TEST_F(PortfolioBuilderTest, CertainDefaultsAndEuroAreaSovereignsAreNoConcentration)
{
    // A threshold of 1 asks for the whole counted total of a family. B's issuer reaches it only
    // because A's 900 is left out, and E because D's is. C is certain to default but goes with its
    // issuer.
    EXPECT_EQ(stressed(Bond("A", "ParVal=900, VRat=d") + Bond("B") + Bond("C", "IID=B, VRat=d") +
                           Project("D", "ParVal=900, IType=sovereign") + Project("E"),
                       "IssSizeThreshold=1"),
              "BCE");
}

TEST_F(PortfolioBuilderTest, AMissingRecoveryStressStressesNothing)
{
    const auto severityUnder = [this](std::string_view parameters) {
        const auto simulated = portfolioOf(Bond("A"), Stresses(parameters))->createPortfolioInternal();
        return simulated->assets()[0]->getLossSeverities().back();
    };
    // The stress scales the recovery of 0.7 to 0.35; without it the recovery must stay 0.7 and not
    // drop to 0.
    EXPECT_DOUBLE_EQ(severityUnder("MinNum=1, RRStress=0.5"), 1.0 - 0.35);
    EXPECT_DOUBLE_EQ(severityUnder("MinNum=1"), 1.0 - 0.7);
}

TEST_F(PortfolioBuilderTest, AFamilyWithoutItsParametersStopsTheRun)
{
    const std::string corporateOnly = "<ParaICS><CorpICSPara><SelectBasis v='el'/></CorpICSPara></ParaICS>";
    // The bond finds its basis but the two loans do not, and the last message names the absent
    // element.
    EXPECT_THAT(
        errorsOf(Bond("A") + SmeLoan("B") + SmeLoan("C"), corporateOnly),
        ElementsAre("Selection Basis Not Found", "Selection Basis Not Found", HasSubstr("'CorpSMEICSPara'")));

    // Unless nothing has to be ranked.
    EXPECT_FALSE(buildPortfolio(DealOf(Bond("A", "OCUS=yes") + SmeLoan("B", "ParVal=0"), "")).null());
}

} // namespace
} // namespace vkvr::test
