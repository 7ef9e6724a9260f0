/*
 * Builds small deals from text and checks how assets are grouped into issuers, which factors an
 * issuer gets and which errors a bad one leaves. The asset helpers join into one deal text;
 * portfolioOf and assetOf serve the deals that build, while errorsOf collects the messages of the
 * refused ones.
 */
#include "support/DealTest.h"

namespace vkvr::test {
namespace {

using namespace testing;
using IssuerBuilderTest = DealTest;

TEST_F(IssuerBuilderTest, IssuersAreSharedByFamilyAndExactId)
{
    // Bonds A and C share issuer 0, while loan B with the same IID gets its own, and so does D
    // because case counts. The last tranche names no subsector, yet its issuer answers cmbs: it
    // was built from G, whose crel goes by that name.
    const auto portfolio =
        portfolioOf(Bond("A", "IID=x") + SmeLoan("B", "IID=x") + Bond("C", "IID=x") + Bond("D", "IID=X") +
                    Bond("E", "IID=") + Bond("F", "IID=") + AbsTranche("G", "IID=x, ABSSubsector=crel") +
                    AbsTranche("H", "IID=x"));
    EXPECT_THAT(IssuerIdsOf(portfolio->currentAssets()), ElementsAre(0, 1, 0, 2, 3, 3, 4, 4));
    EXPECT_EQ(portfolio->currentAssets()[7]->getIssuer()->getFactorName(FactorKind::AbsSubsector), "cmbs");
}

TEST_F(IssuerBuilderTest, EachKindOfIssuerHasItsFactors)
{
    // Whole vectors are compared, so the order of the factors counts too. The space and the
    // capital in the last IType must not cost the sovereign its extra kinds 5, 14 and 15.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {Bond("A"), {3, 4, 5, 6, 12, 14, 15}},
        {SmeLoan("A"), {3, 4, 5, 6, 12, 14, 15}},
        {AbsTranche("A"), {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {Project("A", "IType=agency"), {3, 4, 6, 12, 16}},
        {Project("A", "IType= Sovereign"), {3, 4, 5, 6, 12, 14, 15, 16}},
    };
    for (const auto& [text, expected] : cases) {
        const auto asset = assetOf(text);
        std::vector<int> kinds;
        for (const auto& factor : asset->getIssuer()->getFactors())
            kinds.push_back(static_cast<int>(factor->getKind()));
        EXPECT_EQ(kinds, expected) << text;
    }
}

TEST_F(IssuerBuilderTest, OnlyAStaticPoolKeepsItsVintage)
{
    // Without ABSStatic the answer depends on the subsector: rmbs and crel count as static and
    // give v2, clo does not and gives v1.
    const std::pair<const char*, const char*> cases[] = {
        {"ABSSubsector= RMBS ", "france rmbs v2"}, {"ABSStatic=No", "france rmbs v1"},
        {"ABSSubsector=clo", "france clo v1"},     {"ABSSubsector=clo, ABSStatic=yes", "france clo v2"},
        {"ABSSubsector=crel", "france cmbs v2"},
    };
    for (const auto& [keys, vintage] : cases)
        EXPECT_EQ(
            assetOf(AbsTranche("A", keys))->getIssuer()->getFactorName(FactorKind::LocalAbsSubsectorVintage),
            vintage);
}

TEST_F(IssuerBuilderTest, AKnownNaceCodeDecidesTheIndustry)
{
    // The unknown 999 falls back to the loan's own industry, while 68 decides even where
    // CoIndustry is blank.
    const std::pair<const char*, const char*> cases[] = {
        {"SMENace=68", "real estate"}, {"SMENace=68, CoIndustry=", "real estate"}, {"SMENace=999", "retail"}};
    for (const auto& [keys, industry] : cases)
        EXPECT_EQ(assetOf(SmeLoan("L", keys))->getIssuer()->getFactorName(FactorKind::Industry), industry);
}

TEST_F(IssuerBuilderTest, TheSovereignsOfTheEuroAreaShareTheIdOfTheFirstInTheirDeal)
{
    const std::string sovereigns = Project("FR", "IType=sovereign") +
                                   Project("BR", "IType=sovereign, PFLocR=brazil") +
                                   Project("ES", "IType=sovereign, PFLocR=spain") + Project("P");
    // ES takes 0 from FR but its own number stays unused, so P gets 3, not 2. A bond in front
    // moves the shared id to 1.
    EXPECT_THAT(IssuerIdsOf(portfolioOf(sovereigns)->currentAssets()), ElementsAre(0, 1, 0, 3));
    EXPECT_THAT(IssuerIdsOf(portfolioOf(Bond("A") + sovereigns)->currentAssets()),
                ElementsAre(0, 1, 2, 1, 4));
}

TEST_F(IssuerBuilderTest, ARejectedIssuerIsNamedBeforeItsMessages)
{
    const struct {
        std::string asset;
        Texts messages;
    } cases[] = {
        {Bond("X", "Country=, CoIndustry="),
         {" Missing Data  ASSET_COUNTRIES ", " Missing Data  INDUSTRY ", " No Factors Created "}},
        {AbsTranche("X", "ABSSubsector=, ABSOrigY="),
         {" Missing Data  ISSUER_SUBSECTOR ", " Missing Data  ISSUER_ORIGINATIONYEAR ",
          " No Factors Created "}},
        {SmeLoan("X", "CoIndustry="), {" Missing Data  INDUSTRY or NACE Code ", " No Factors Created "}},
        {Project("X", "PFLocR=, Country=france"),
         {"[ Builder Issuer PF ] No country found for Local REgion ''.", " Missing Data  LOCAL REGION ",
          " No Factors Created "}},
        // Four factors fail, and the first speaks for all.
        {Bond("X", "Country=atlantis"),
         {"[ CountryFactor ] No country correlation found for country 'atlantis'."}},
    };
    // Plain auto copies each const element, so messages can be extended below.
    for (auto [asset, messages] : cases) {
        Texts errors = errorsOf(Bond("A") + asset);
        // Cuts off the asset's own report, which follows the issuer's; if it is absent, find gives
        // the end and nothing is erased.
        errors.erase(std::ranges::find(errors, "Rejected asset 'X' (Asst number 2):"), errors.end());
        messages.insert(messages.begin(), "Rejected issuer 'X' (Asst number 2):");
        EXPECT_EQ(errors, messages);
    }
}

TEST_F(IssuerBuilderTest, ARejectedIssuerIsReportedOnceForAllItsAssets)
{
    // The whole list must match, so a second report for B would fail.
    EXPECT_THAT(errorsOf(AbsTranche("A", "IID=x, ABSOrigY=") + AbsTranche("B", "IID=x, ABSOrigY=")),
                ElementsAre("Rejected issuer 'x' (Asst number 1):", " Missing Data  ISSUER_ORIGINATIONYEAR ",
                            " No Factors Created "));
}

} // namespace
} // namespace vkvr::test
