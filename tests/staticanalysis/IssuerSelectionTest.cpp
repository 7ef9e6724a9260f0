/*
 * Tests which issuers are selected for the largest amounts, above all when the cut falls among
 * equal ones. pick() makes an issuer for each candidate, with its position as id and its industry
 * as the one factor, and gives the ids that FindIcsIssuers() returns. Where the way a tie was
 * settled matters, the log is read too.
 */
#include "staticanalysis/IssuerSelectionAnalysis.h"

#include "SimCorrelation/factors/CorporateFactors.h"
#include "support/ModelTest.h"

#include <set>

namespace vkvr::test {
namespace {

using namespace testing;

class IssuerSelectionTest : public ModelTest {
protected:
    using Candidates = std::vector<std::pair<double, const char*>>;

    /// The positions, from 0, of the candidates that are picked.
    static std::set<int> pick(std::size_t count, const Candidates& candidates)
    {
        IssuerLossMap losses;
        for (int id = 0; const auto& [amount, industry] : candidates) {
            const Factors factors{MakeHandle<IndustryFactor, IFactor>(AssetKind::Corporate, industry)};
            losses.emplace(amount, MakeHandle<Issuer>(IssuerIdentity{.id = id++}, factors));
        }
        // A set sorts the ids, so the order of the selection is not tested.
        std::set<int> ids;
        for (const auto& issuer : IssuerSelectionAnalysis(losses, FactorKind::Industry).FindIcsIssuers(count))
            ids.insert(issuer->getId());
        return ids;
    }
};

TEST_F(IssuerSelectionTest, PicksTheLargestPositiveAmounts)
{
    const Candidates candidates{{5, "retail"}, {9, "energy"}, {0, "retail"}, {9, "retail"}, {-1, "energy"}};
    EXPECT_THAT(pick(0, candidates), IsEmpty());
    // The two 9s fill both places exactly, so there is no tie to settle.
    EXPECT_THAT(pick(2, candidates), ElementsAre(1, 3));
    // Places stay free rather than go to the zero or the negative amount.
    EXPECT_THAT(pick(9, candidates), ElementsAre(0, 1, 3));
    EXPECT_THAT(pick(2, {}), IsEmpty());
    EXPECT_THAT(log(), Not(HasSubstr("equal losses across truncation boundary")));
}

TEST_F(IssuerSelectionTest, ATieAtTheCutGoesToTheLargestConcentration)
{
    // Energy comes to 9 + 5, retail to 7 + 5 + 5. All tied issuers count, however few places are free.
    const Candidates candidates{{9, "energy"}, {7, "retail"}, {5, "retail"},
                                {5, "energy"}, {5, "retail"}, {3, "energy"}};
    // 9 and 7 take two places. The third goes to retail, whose 17 beats the 14 of energy, and
    // there to the first of its two 5s.
    EXPECT_THAT(pick(3, candidates), ElementsAre(0, 1, 2));
    EXPECT_THAT(pick(4, candidates), ElementsAre(0, 1, 2, 4));
    EXPECT_THAT(
        log(),
        AllOf(HasSubstr("max Selection Str contributor [retail] amount [17]"),
              HasSubstr("adding (max) 2 elems with Selection STR retail from dupRangeMap to IssuerMap")));

    // Retail's 9 + 5 beats energy's 5 + 5, though energy has more issuers in the tie.
    EXPECT_THAT(pick(2, {{9, "retail"}, {5, "energy"}, {5, "energy"}, {5, "retail"}}), ElementsAre(0, 3));
}

TEST_F(IssuerSelectionTest, EqualConcentrationsAreTakenInAlphabeticalOrder)
{
    EXPECT_THAT(pick(2, {{5, "retail"}, {5, "energy"}, {5, "chemicals"}}), ElementsAre(1, 2));
}

TEST_F(IssuerSelectionTest, ATieAtZeroLeavesPlacesFreeAndWarns)
{
    // The cut falls between two zeros, and neither qualifies, so one issuer comes back where two
    // were asked for.
    EXPECT_THAT(pick(2, {{9, "energy"}, {0, "retail"}, {0, "retail"}}), ElementsAre(0));
    EXPECT_THAT(log(), HasSubstr("Failed to add any 'available' assets to the 'selected' map"));
}

} // namespace
} // namespace vkvr::test
