/*
 * Checks how an inner tranche turns pool losses into its own, how it counts its maturity and how
 * it reports bad terms. Base losses go in before any copy is made and stay. Each trial calls
 * startTrial to go back to them, adds weighted losses, and reads the part between the two points
 * from trancheLosses.
 */
#include "datamodel/InnerCdo.h"

#include "support/EngineTest.h"

#include <span>

namespace vkvr::test {
namespace {

using testing::ElementsAre;

using InnerTranche = EngineTest;

const Date kEvaluation(2025, 1, 1);

TEST_F(InnerTranche, BearsThePoolLossBetweenItsPoints)
{
    InnerCdo tranche({1, Date(2030, 1, 1), 10.0, 30.0}, kEvaluation);
    // The rates times the weight give pool losses of 5, 10, 25 and 50; the last is cut to the
    // width of 20.
    tranche.addTrialLoss({0.05, 0.1, 0.25, 0.5}, 100.0);
    EXPECT_THAT(std::span<const double>(tranche.trancheLosses()).first(4), ElementsAre(0, 0, 15, 20));
    EXPECT_THAT(log(), testing::HasSubstr("InnerCdo ap (10) dp (30)  / "));
}

TEST_F(InnerTranche, EveryTrialOfEveryCopyStartsFromTheBaseLosses)
{
    InnerCdo tranche({1, Date(2030, 1, 1), 10.0, 30.0}, kEvaluation);
    tranche.addBaseLoss({0.5}, 24.0);
    InnerCdo copy(tranche);
    for (const double weight : {8.0, 2.0}) {
        copy.startTrial();
        // The base loss of 12 lies 2 above the attachment point. Without the restart the second
        // trial would still hold the first one's 4 and give 7 instead of 3.
        copy.addTrialLoss({0.5}, weight);
        EXPECT_EQ(copy.trancheLosses()[0], 2.0 + weight / 2);
    }
}

TEST_F(InnerTranche, MaturesWithinTheHorizon)
{
    // A past maturity gives 0, and 2056 is 372 months away but is capped at 360.
    for (const auto& [year, months] : {std::pair{2020, 0}, {2030, 60}, {2056, 360}})
        EXPECT_EQ(InnerCdo({1, Date(static_cast<unsigned short>(year), 1, 1), 0.0, 1.0}, kEvaluation)
                      .getMaturityMonths(),
                  months);
}

TEST_F(InnerTranche, BadTermsAreReportedInOrder)
{
    const InnerCdo tranche({1, Date(), -0.1, -0.2}, kEvaluation);
    EXPECT_THAT(tranche.getErrors(), ElementsAre("[ iCDO ] Invalid inner CDO Maturity.",
                                                 "[ iCDO ] Invalid Negative Attachment Point.",
                                                 "[ iCDO ] Invalid Negative Detachment Point.",
                                                 "[ iCDO ] Detachment Point lower than Attachment Point."));
    EXPECT_EQ(tranche.getTrancheSize(), 0.0);
}

} // namespace
} // namespace vkvr::test
