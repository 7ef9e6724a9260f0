/*
 * Checks which assets and tranches a portfolio shows after a subset is selected, after defaulted
 * assets are removed, and in the copies made for simulation. Selecting a subset can be undone, but
 * removing defaults cannot, and the losses of removed assets move into the tranches.
 * createPortfolioInternal builds a copy with its own assets and tranches and adds a sovereign
 * companion for each country that has a project. Issuer ids tie the companions to the issuers, so
 * several tests check numbering and order.
 */
#include "support/DealTest.h"

namespace vkvr::test {
namespace {

using namespace testing;
using PortfolioTest = DealTest;

TEST_F(PortfolioTest, ASubsetFillsItsGapsFromTheBackAndOnlyTheCorporateOneHasTranches)
{
    // For the corporate view A0 stays, A4 from the back takes the place of B1, and A2 stays. The
    // order is part of the result, so the ids are compared in sequence.
    const auto portfolio =
        portfolioOf(Bond("A0") + SmeLoan("B1") + Bond("A2") + SmeLoan("B3") + Bond("A4") + SmeLoan("B5"),
                    Stresses() + InnerTranche(1));
    const struct {
        AssetFamily family;
        Texts ids;
        double notional;
    } cases[] = {
        {AssetFamily::Corporate, {"A0", "A4", "A2"}, 320},
        {AssetFamily::CorporateSme, {"B5", "B1", "B3"}, 300},
        {AssetFamily::ProjectFinance, {}, 0},
        {AssetFamily::Shared, {"A0", "B1", "A2", "B3", "A4", "B5"}, 620},
    };
    for (const auto& [family, ids, notional] : cases) {
        const SelectedSubset subset(*portfolio, family);
        EXPECT_EQ(IdsOf(portfolio->currentAssets()), ids);
        EXPECT_EQ(portfolio->numObligors(), std::ssize(ids));
        EXPECT_EQ(portfolio->totalNotional(), notional);
    }
}

TEST_F(PortfolioTest, DefaultedAssetsLeaveForGoodAndTheirLossStaysInTheTranches)
{
    // A delinquency of 365 days stays in the deal and 366 counts as defaulted.
    const auto portfolio = portfolioOf(Bond("A", "VRat=d", "<CoCDO><Pair i='1' v='50'/></CoCDO>") +
                                           SmeLoan("B", "SMEDeld=365") + SmeLoan("C", "SMEDeld=366"),
                                       Stresses() + InnerTranche(1));
    portfolio->removeDefaultedAssets();
    // Resetting the view must not bring A and C back.
    portfolio->resetSubset();
    EXPECT_THAT(IdsOf(portfolio->currentAssets()), ElementsAre("B"));
    EXPECT_EQ(portfolio->numObligors(), 1);
    EXPECT_TRUE(portfolio->hadDefaultsRemoved());

    // The pool has lost 30 % of 50, and the tranche attaches at 10.
    const auto simulated = portfolio->createPortfolioInternal();
    // No trial loss is added after this call, so the figure read next is the base loss carried
    // over from the removed asset.
    simulated->innerCdos()[0]->startTrial();
    EXPECT_NEAR(simulated->innerCdos()[0]->trancheLosses().back(), 5.0, 1e-12);
}

TEST_F(PortfolioTest, EachSimulationCopyHasItsOwnAssetsAndTranches)
{
    const auto portfolio =
        portfolioOf(Bond("A") + Bond("B", "ParVal=-40") + Bond("C", "IID=A"), Stresses() + InnerTranche(1));
    const auto first = portfolio->createPortfolioInternal();
    const auto second = portfolio->createPortfolioInternal();
    // Comparing addresses shows that the copies share no asset, so a change made in one cannot
    // reach the other.
    EXPECT_NE(first->assets()[0].get(), second->assets()[0].get());
    EXPECT_NE(first->innerCdos()[0].get(), second->innerCdos()[0].get());
    EXPECT_THAT(first->issuers(), SizeIs(2));
    // Two bonds of 100 and the tranche's 20; the short bond is left out. The tranche runs for 120
    // months, which lifts the average above 60.
    EXPECT_EQ(first->totalNotional(), 220);
    EXPECT_DOUBLE_EQ(first->portfolioWam(), (200 * 60 + 20 * 120) / 220.0);
}

TEST_F(PortfolioTest, EachCountryWithAProjectGetsOneSovereignCompanion)
{
    const auto portfolio =
        portfolioOf(Project("A", "PFLocR=texas") + Project("B", "PFLocR=bahia") +
                    Project("C", "PFLocR=brazil, IType=sovereign") + Project("D", "PFLocR=catalonia") +
                    Project("E", "PFLocR=lombardy") + Project("F", "PFLocR=gujarat"));
    // The second pass shows that making one copy does not change the ids or numbering of the next.
    for (int thread = 0; thread < 2; ++thread) {
        const auto simulated = portfolio->createPortfolioInternal();
        // The six projects come first, so what follows them are the companions. B and C are both
        // in Brazil but get one, named after C, the sovereign itself, whose issuer id 2 it takes.
        const InternalAssets companions(simulated->assets().begin() + 6, simulated->assets().end());
        EXPECT_THAT(IdsOf(companions),
                    ElementsAre("SovereignC", "SovereignA", "SovereignD", "SovereignE", "SovereignF"));
        // Brazil is in the deal, and leaves its number 6 unused; Italy shares the id of Spain.
        EXPECT_THAT(IssuerIdsOf(companions), ElementsAre(2, 7, 8, 8, 10));
        // The distinct ids are 0 to 5, 7, 8 and 10, so the index of 10 is 8: gaps and shared ids
        // make index and id differ.
        EXPECT_EQ(simulated->issuerIndex(10), 8U);
    }
}

TEST_F(PortfolioTest, NoOtherSovereignTakesTheEuroAreasIdWhenItsHolderHasDefaulted)
{
    const std::string greece = Project("G", "PFLocR=greece, IType=sovereign, VRat=d");
    const std::string brazil = Project("B", "PFLocR=bahia");
    const std::string spain = Project("S", "PFLocR=catalonia");
    // Greece holds the id that Spain's companion takes over. The second order puts Greece further
    // back and removes X as well, so the id clashes with a different number when new ones are
    // counted from the issuers that are left.
    for (const std::string& assets :
         {brazil + spain + greece, spain + brazil + Bond("X", "VRat=d") + greece}) {
        const auto portfolio = portfolioOf(assets);
        portfolio->removeDefaultedAssets();
        const auto simulated = portfolio->createPortfolioInternal();
        // Two projects and two companions. If Brazil's companion were given the same id as
        // Spain's, the list would have one issuer fewer.
        ASSERT_THAT(simulated->issuers(), SizeIs(4));
        EXPECT_EQ(simulated->issuers()[2]->getCountry(), "spain");
        EXPECT_EQ(simulated->issuers()[3]->getCountry(), "brazil");
    }
}

} // namespace
} // namespace vkvr::test
