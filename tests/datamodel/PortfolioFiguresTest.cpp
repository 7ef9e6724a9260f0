/*
 * Builds small deals from text and checks the summary figures that a portfolio computes from them.
 * The figures follow the subset in view, so several tests read a figure for the whole portfolio,
 * select a family and read it again. Expected values are worked out by hand from notionals, which
 * are 100 where a deal gives no ParVal. The correlation level is instead compared with a plain sum
 * over all pairs of issuers.
 */
#include "support/DealTest.h"
#include "utils/Text.h"

#include <cmath>
#include <random>

namespace vkvr::test {
namespace {

using namespace testing;
using PortfolioFiguresTest = DealTest;

// Ten-year default probabilities of the sample data.
constexpr double kBPlus = 0.22367038;
constexpr double kB = 0.29971773;
constexpr double kCCC = 0.72149902;

// Adds up the products of the loadings of each factor that both issuers share. Two issuers with
// loadings of 0.3 and 0.2 on one common country get 0.06 from it, and different countries add
// nothing.
double CorrelationOf(const Issuer& first, const Issuer& second)
{
    double correlation = 0.0;
    for (const auto& left : first.getFactors())
        for (const auto& right : second.getFactors())
            if (*left == *right)
                correlation += left->getLoading() * right->getLoading();
    return correlation;
}

TEST_F(PortfolioFiguresTest, TheCorrelationLevelIsTheRootMeanSquareOverAllPairsOfIssuers)
{
    // The fixed seed gives the same deal on every run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto anyOf = [&](const Texts& texts) { return texts[random() % texts.size()]; };
    const std::array families{Bond, AbsTranche, SmeLoan, Project};
    std::string assets;
    for (int number = 0; number < 200; ++number) {
        const std::string country = anyOf({"france", "germany", "spain", "united states", "brazil"});
        // The 200 assets draw from 80 issuer ids, so many share an issuer. The pieces of a braced
        // list are evaluated from left to right, which keeps the order of the random draws fixed.
        const std::string keys =
            Concat({"Country=", country, ", PFLocR=", country, ", IID=", std::to_string(random() % 80),
                    ", CoIndustry=", anyOf({"retail", "energy", "chemicals", "banking and finance"}),
                    ", ABSSubsector=", anyOf({"rmbs", "crel", "clo"}), ", IType=", anyOf({"", "sovereign"})});
        assets += families[random() % families.size()](std::to_string(number), keys, {});
    }
    const auto portfolio = portfolioOf(assets, Stresses("MinNum=5"));

    for (const AssetFamily family : {AssetFamily::Shared, AssetFamily::StructuredFinance}) {
        const SelectedSubset subset(*portfolio, family);
        const Issuers issuers = IssuersOf(portfolio->currentAssets());
        double squares = 0.0;
        int pairs = 0;
        for (std::size_t i = 0; i < issuers.size(); ++i)
            for (std::size_t j = 0; j < i; ++j, ++pairs)
                squares += std::pow(CorrelationOf(*issuers[i], *issuers[j]), 2);
        EXPECT_NEAR(portfolio->portfolioCorrelationLevel(), std::sqrt(squares / pairs), 1e-13);
    }
    // Both bonds belong to issuer A, so there is no pair to average over and the level is -1
    // instead of a division by zero.
    EXPECT_EQ(portfolioOf(Bond("A") + Bond("B", "IID=A"))->portfolioCorrelationLevel(), -1.0);
}

TEST_F(PortfolioFiguresTest, AShortPositionCountsOnlyInTheOneYearDefaultProbability)
{
    // B is short by 50. The total, the average life and the average rating come from A alone, but
    // the longest life of 240 months is the twenty years up to B's maturity.
    const auto portfolio = portfolioOf(SmeLoan("A", "VRat=b, SMEPDOneY=0.1") +
                                       SmeLoan("B", "ParVal=-50, SMEPDOneY=0.04, MatDate=2045-01-01"));
    EXPECT_EQ(portfolio->totalNotional(), 100);
    EXPECT_EQ(portfolio->weightedAverageLife(), 60);
    EXPECT_EQ(portfolio->maxLife(), 240);
    EXPECT_DOUBLE_EQ(portfolio->waRatingNum(), kB);
    // The short position enters with its sign above and below the line: 100 times 0.1 less 50
    // times 0.04, over 100 less 50, gives 0.16.
    EXPECT_NEAR(portfolio->waOneYearPD(), (10.0 - 2.0) / 50, 1e-12);
}

TEST_F(PortfolioFiguresTest, TheAverageRatingLeavesOutAssetsRatedCcOrWorse)
{
    const auto portfolio =
        portfolioOf(Bond("A", "ParVal=300") + Bond("B", "VRat=ccc") + Bond("C", "VRat=cc"));
    // C is left out of the weights as well as the sum, so A has 300 of 400 and not 300 of 500.
    EXPECT_DOUBLE_EQ(portfolio->waRatingNum(), 0.75 * kB + 0.25 * kCCC);
}

TEST_F(PortfolioFiguresTest, ARatingNumberBetweenTwoRatingsNamesBoth)
{
    // The first number is the way from "b+" to "b" as a fraction of the step. Up to about a tenth
    // from either end the nearer rating stands alone; between those limits both are named.
    const std::pair<double, const char*> cases[] = {
        {0.09, "b+"}, {0.11, "b+/b"}, {0.89, "b+/b"}, {0.91, "b"}};
    for (const auto& [way, rating] : cases)
        EXPECT_EQ(Portfolio::waRatingAlpha(kBPlus + way * (kB - kBPlus)), rating);
    // Numbers at the two ends of the scale get a single rating, so there is no neighbour to look
    // up beyond them.
    EXPECT_EQ(Portfolio::waRatingAlpha(0.0), "aaa");
    EXPECT_EQ(Portfolio::waRatingAlpha(1.0), "d");
}

TEST_F(PortfolioFiguresTest, TheAverageRecoveryTakesAnEstimateAsItIsGiven)
{
    // B's multiplier of 0.5 leaves its estimate at 0.42 and does not make it 0.21. The two
    // averages differ just in the rate they use for A, 0.574 or 0.7.
    const auto portfolio = portfolioOf(Bond("A") + Bond("B", "RREstimate=0.42, RRMlt=0.5"));
    EXPECT_DOUBLE_EQ(portfolio->cloWARR(), (0.574 + 0.42) / 2);
    EXPECT_DOUBLE_EQ(portfolio->cloWARROld(), (0.7 + 0.42) / 2);
}

TEST_F(PortfolioFiguresTest, DelinquencyIsAShareOfTheSmeLoansAndTheTranchesInView)
{
    const auto portfolio = portfolioOf(SmeLoan("A", "SMEDeld=30") + SmeLoan("B", "SMEDeld=59") +
                                           SmeLoan("C", "SMEDeld=60") + SmeLoan("D") + Bond("E"),
                                       Stresses() + InnerTranche(1));
    // Both limits are included, so A and B count with 200 and C, at 60 days, does not. The divisor
    // is four loans of 100 plus the tranche's 20; bond E stays out of it.
    EXPECT_DOUBLE_EQ(portfolio->delinquentBalance(30, 59), 200.0 / 420);
    portfolio->selectSubset(AssetFamily::CorporateSme);
    // With the loans in view the tranche is gone, and the divisor falls to 400.
    EXPECT_DOUBLE_EQ(portfolio->delinquentBalance(30, 59), 0.5);
    EXPECT_EQ(portfolio->delinquentBalance(1, 29), 0.0);
}

TEST_F(PortfolioFiguresTest, AnAssetWithoutARateBasisCountsAsFloating)
{
    const auto portfolio = portfolioOf(Bond("A", "CorpIRB=Fixed, CorpIRM=0.09, ParVal=200") +
                                       Bond("B", "CorpIRB=floating, CorpIRM=0.04") + Project("C"));
    // B and the project C make up 200 of 400. C has no margin either and counts with zero, so the
    // average spread is 0.04 times 100 over 200.
    EXPECT_DOUBLE_EQ(portfolio->floatRatePct(), 0.5);
    EXPECT_DOUBLE_EQ(portfolio->floatRateSpread(), 0.02);
}

TEST_F(PortfolioFiguresTest, ObligorConcentrationAddsUpTheAssetsOfAnIssuer)
{
    // C names A as its issuer, so A stands for 600 of the total of 1000.
    const auto portfolio =
        portfolioOf(Bond("A", "ParVal=300") + Bond("B", "ParVal=390") + Bond("C", "IID=A, ParVal=300") +
                    Bond("D", "ParVal=6") + Bond("E", "ParVal=4"));
    EXPECT_DOUBLE_EQ(portfolio->largestObligorsNotionalPct(1), 0.6);
    // Asking for more obligors than the deal has takes all of them.
    EXPECT_DOUBLE_EQ(portfolio->largestObligorsNotionalPct(10), 1.0);
    // The limit of 50 basis points is 5 here: D with 6 is above it and E with 4 is not.
    EXPECT_DOUBLE_EQ(portfolio->obligors50bpsPct(), 0.996);
}

TEST_F(PortfolioFiguresTest, TheCollateralLevelCountsFirstLienPropertyInAViewOfSmeLoansOnly)
{
    const auto portfolio =
        portfolioOf(SmeLoan("A", "ParVal=80", Collateral("1") + Collateral("2", "Type=CSH")) +
                    SmeLoan("B", "ParVal=20", Collateral("3", "Val=50")) +
                    SmeLoan("C", "", Collateral("4", "PriorChrg=1")) + Bond("D"));
    EXPECT_THAT(portfolio->waCollateralLevel(), FieldsAre(0.0, 0.0));
    portfolio->selectSubset(AssetFamily::CorporateSme);
    // The cash item and the loan behind a prior charge add nothing to the level. A and B weigh 80
    // and 20 of the 100 that have counted property, and the second figure is that 100 over all
    // loans of 200.
    EXPECT_THAT(portfolio->waCollateralLevel(), FieldsAre(DoubleEq(0.8 * 0.8 + 0.2 * 0.4), 0.5));
}

TEST_F(PortfolioFiguresTest, LargestIndustryAndCountryAreBlankForTheWholePortfolio)
{
    const auto portfolio =
        portfolioOf(Bond("A", "ParVal=50") + Bond("B", "ParVal=50, IID=A") + AbsTranche("C") +
                    Bond("D", "CoIndustry=real estate, Country=spain") +
                    Bond("E", "ParVal=50, CoIndustry=building and materials, Country=spain"));
    EXPECT_THAT(portfolio->largestIndustry(AssetFamily::Shared), FieldsAre(" ", 0.0));
    EXPECT_THAT(portfolio->largestCountry(AssetFamily::Shared), FieldsAre(" ", 0.0));
    EXPECT_EQ(portfolio->largestIndustryByObligors(AssetFamily::Shared), "");
    // A single family can be asked for while the whole portfolio is in view; the blank answers
    // above belong to the shared family.
    EXPECT_EQ(portfolio->largestIndustry(AssetFamily::StructuredFinance).name, "rmbs");

    const AssetFamily family = AssetFamily::Corporate;
    portfolio->selectSubset(family);
    // It ties with retail, and comes first in the alphabet.
    EXPECT_THAT(portfolio->largestIndustry(family), FieldsAre("real estate", 0.4));
    // Spain has D and E, 150 of the 250 in corporate bonds.
    EXPECT_THAT(portfolio->largestCountry(family), FieldsAre("spain", 0.6));
    // The share also takes in building and materials: 100 from D and 50 from E, over 250.
    EXPECT_EQ(portfolio->realEstatePct(family), 0.6);
    EXPECT_EQ(portfolio->largestIndustryByObligors(family), "retail    2");
}

} // namespace
} // namespace vkvr::test
