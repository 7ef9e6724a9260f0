/*
 * Builds small deals from text and checks what becomes of their assets: which are rejected or
 * skipped and with what messages, and which ratings, recovery rates, default probabilities and
 * terms the others get. The helpers take an asset's id and a list of keys that replace its
 * defaults, where a key with nothing after "=" stands for a blank value. Several tests change the
 * shared configuration or the shared reference data before they build a deal.
 */
#include "staticdata/StaticDataManager.h"
#include "support/DealTest.h"
#include "utils/SimulationConfiguration.h"

namespace vkvr::test {
namespace {

using namespace testing;
using AssetBuilderTest = DealTest;

// Gives the same rate to each rating level, numbered from 0. The text has six decimals, so 0.1 is
// written as "0.100000" and finer rates would be rounded.
std::string RatesOf(double rate)
{
    std::string markup = "<RRASp>";
    for (std::size_t level = 0; level < kRatingLevels; ++level)
        markup += "<Pair i='" + std::to_string(level) + "' v='" + std::to_string(rate) + "'/>";
    return markup + "</RRASp>";
}

// Most cases hold several faults at once, because the builder must go on after the first and
// report the rest in a fixed order.
TEST_F(AssetBuilderTest, ARejectedAssetIsNamedBeforeAllItsMessages)
{
    const struct {
        std::string asset;
        Texts messages;
    } cases[] = {
        {Bond("X", "ParVal=, MatDate=, Seniority="),
         {" Missing Data ASSET_NOTIONALS", " Missing Data ASSET_MATURITIES",
          " Missing Data ASSET_CORPORATE_SENIORITY"}},
        {Bond("X", "IID=A, Country=, CoIndustry="),
         {" Missing Data ASSET_COUNTRIES", " Missing Data ASSET_CORPORATE_INDUSTRY"}},
        {Bond("X", "VRat=q, RRMlt=-1, PDMlt=-1"),
         {"[ CompRatings ] Invalid Vireo Rating 'q'.", "[ Recovery ] Invalid RecoveryAdj '-1'.",
          "[ CompPDMltp ] Invalid PD Adjustment.", "[ CompDefaultProbability ] Invalid Rating. "}},
        {AbsTranche("X", "Seniority=, ABSTrancheSize="),
         {" Missing Data ASSET_CORPORATE_SENIORITY", " Missing Data ASSET_ABS_TRANCHE_SIZE"}},
        {AbsTranche("X", "Seniority=non-senior, ABSZeroRat=q"),
         {"[ CompRatings ] Invalid Vireo Rating 'q'."}},
        {Project("X", "IID=P, PFLocR=, ISovR="),
         {"[ Builder Asset PF ] No country found for Local REgion ''.", " Missing Data ASSET_COUNTRIES",
          " Missing Data Local Region", " Missing Data ISovR"}},
        // Unchecked, such a sovereign would default in every trial.
        {Project("X", "ISovR=Baa2"), {"[ CompRatings ] Invalid Vireo Rating 'baa2'."}},
        {SmeLoan("X", "RRASCap=floor, SMEDeld=, SMEPDOneY=1.0001, SMEAmM=ANN"),
         {" Missing Data; AS RR CAP", " Missing Data ASSET_DELINQUENCY_STATUS",
          " Value outside of permissable bounds ASSET_ONE_YEAR_PD", " Missing Data; INTEREST RATE",
          " Missing Data; PAYMENT FREQUENCY"}},
        {SmeLoan("X", "SMEDeld=, SMEDel=-1"),
         {" Value outside of permissable bounds ASSET_DELINQUENCY_STATUS"}},
        {SmeLoan("X", "", Collateral("K1") + Collateral("K2", "ValDate=")),
         {"[ RecoverySME ] Invalid Collateral Item",
          "Collateral item 'K2' of asset 'X':  Missing Data: Collateral ValDate"}},
        {SmeLoan("X", "", Collateral("K1", "Type=other")),
         {"[ RecoverySME ] Invalid Collateral Item",
          "Collateral item 'K1' of asset 'X':  Missing Data: Collateral Country"}},
    };
    // Taken by value, since the heading is inserted into the list.
    for (auto [asset, messages] : cases) {
        // The number is 3 because a bond and a project stand before the asset. Neither may add a
        // message, as the whole list is compared.
        messages.insert(messages.begin(), "Rejected asset 'X' (Asst number 3):");
        EXPECT_EQ(errorsOf(Bond("A") + Project("P") + asset), messages) << asset;
    }
}

// The rejected bond was the deal's one asset, so the complaint about an empty portfolio follows.
TEST_F(AssetBuilderTest, AnAssetWithoutAnIdIsNamedByItsPosition)
{
    EXPECT_THAT(errorsOf(Bond("A", "AID=")), ElementsAre("Rejected asset '' (Asst number 1):",
                                                         " Missing Data ASSET_ID", "No assets in portfolio"));
}

TEST_F(AssetBuilderTest, FlawedReferenceDataRejectsTheAssetAndNamesTheTable)
{
    StaticDataManager& store = StaticDataManager::instance();
    // This is a copy, so the shortened row takes effect once it is stored again under the same
    // name.
    Double2DArray ragged = store.GetDouble2DArray("DEFAULT_PROBABILITIES_SME");
    ragged[40].pop_back();
    store.AddStaticData(StaticData<Double2DArray>{"DEFAULT_PROBABILITIES_SME", ragged});
    // France gets a list of just two rates and Spain has no entry, which makes two ways for the
    // same table to fail.
    store.AddStaticData(StaticData<NameVecDoublePairs>{"SME_UNSECURED_RR", {{"france", {0.1, 0.2}}}});

    // Both tables must be named for each country, so the first flaw may not hide the second. The
    // bond before the loan draws no message.
    for (const std::string country : {"france", "spain"})
        EXPECT_THAT(errorsOf(Bond("A") + SmeLoan("L", "Country=" + country)),
                    ElementsAre("Rejected asset 'L' (Asst number 2):",
                                AllOf(HasSubstr("SME_UNSECURED_RR"), HasSubstr(country)),
                                AllOf(HasSubstr("DEFAULT_PROBABILITIES_SME"), HasSubstr("row 40"))));
}

TEST_F(AssetBuilderTest, AnAssetOfUnknownTypeIsSkippedWithAWarningButKeepsItsPosition)
{
    // The type of C is accepted in spite of its capitals and spaces.
    const auto portfolio =
        portfolioOf(Bond("A", "AType=equity") + Bond("B", "AType=") + Bond("C", "AType= CORPORATE "));
    ASSERT_THAT(IdsOf(portfolio->currentAssets()), ElementsAre("C"));
    // The index counts from 0 and the messages from 1, so the third asset has index 2 although two
    // were skipped.
    EXPECT_EQ(portfolio->currentAssets()[0]->getXmlIndex(), 2);
    EXPECT_THAT(log(), AllOf(HasSubstr("Skipped asset 'A' (Asst number 1): its AType 'equity' is unknown"),
                             HasSubstr("Skipped asset 'B' (Asst number 2)")));
}

TEST_F(AssetBuilderTest, TheSubsectorDecidesTheKindOfAStructuredAsset)
{
    EXPECT_EQ(assetOf(AbsTranche("A"))->getKind(), AssetKind::Abs);
    EXPECT_EQ(assetOf(AbsTranche("A", "ABSSubsector= CREL"))->getKind(), AssetKind::Crel);

    // The trust has no tranche size and is still accepted. Its recovery rates are those of a
    // corporate bond, not of a tranche.
    const auto trust =
        assetOf(AbsTranche("A", "ABSSubsector=reits commercial, ABSTrancheSize=, Seniority=senior secured"));
    EXPECT_EQ(trust->getKind(), AssetKind::Reit);
    EXPECT_EQ(trust->getRecovery()->getRates(), assetOf(Bond("B"))->getRecovery()->getRates());
}

// The keys ending in "Status" carry an outlook ("outn") or a watch ("rwn"). In the third case BA1
// equals "bb+", and the watch takes it one notch down to "bb"; the "bbb" in SPRat is not used. A
// tranche at "ccc-" under watch falls below the last grade and becomes "d".
TEST_F(AssetBuilderTest, EachFamilyNotchesInItsOwnMode)
{
    SimulationConfiguration::instance().dealMode = RatingsMode::OneNotchOutlook;
    const std::pair<std::string, std::string_view> cases[] = {
        {Bond("A", "VStatus=outn"), "b-"},
        {Bond("A", "VRat=, MRat= BA1 , MStatus=rwn, SPRat=bbb"), "bb"},
        {Project("A", "VStatus=outn"), "bbb-"},
        {SmeLoan("A", "VRat=bb, VStatus=outn, MRat=caa1"), "bb-"},
        {AbsTranche("A", "VStatus=outn"), "a"},
        {AbsTranche("A", "VStatus=rwn"), "bbb"},
        // Only in structured finance is a rating below "ccc-" a default.
        {Bond("A", "VRat=cc"), "cc"},
        {AbsTranche("A", "VRat=ccc-"), "ccc-"},
        {AbsTranche("A", "VRat=cc"), "d"},
        {AbsTranche("A", "VRat=ccc-, VStatus=rwn"), "d"},
    };
    for (const auto& [text, derived] : cases) {
        const auto asset = assetOf(text);
        EXPECT_EQ(asset->getRatings()->getRating(RatingKind::Derived), derived) << text;
        // The default flag must agree with the derived rating, so "cc" leaves a bond alive while a
        // tranche counts as defaulted.
        EXPECT_EQ(asset->isDefaulted(), derived == "d") << text;
    }
}

TEST_F(AssetBuilderTest, AWatchMovesASovereignButAnOutlookNeverDoes)
{
    SimulationConfiguration::instance().dealMode = RatingsMode::OneNotchOutlook;
    // The internal portfolio holds the sovereign as an asset of its own, at index 1 behind the
    // project.
    const auto thresholdOfSovereign = [this](std::string_view keys) {
        return portfolioOf(Project("P", keys))->createPortfolioInternal()->assets().at(1)->thresholdAtTerm();
    };
    EXPECT_EQ(thresholdOfSovereign("ISovR=bb, ISovRS=outn"), thresholdOfSovereign("ISovR=bb"));
    EXPECT_EQ(thresholdOfSovereign("ISovR=bb, ISovRS=rwn"), thresholdOfSovereign("ISovR=bb-"));
    // Without this the two equalities above would also hold if the threshold ignored the rating
    // altogether.
    EXPECT_LT(thresholdOfSovereign("ISovR=bb"), thresholdOfSovereign("ISovR=bb-"));
}

// An empty RRASp element counts as no rates of its own, so the estimate or else the tables decide.
// In the last case the rates are a cap, and the mode is Tables even though an estimate is given as
// well.
TEST_F(AssetBuilderTest, OwnRatesBeatAnEstimateUnlessTheyAreACap)
{
    const std::pair<std::string, RecoveryMode> cases[] = {
        {Bond("A", "", "<RRASp/>"), RecoveryMode::Tables},
        {Bond("A", "RREstimate=0.35", "<RRASp/>"), RecoveryMode::Estimate},
        {Bond("A", "RREstimate=0.35", RatesOf(0.1)), RecoveryMode::AssetSpecific},
        {SmeLoan("A", "RRASCap=rate", RatesOf(0.1)), RecoveryMode::AssetSpecific},
        {SmeLoan("A", "RRASCap=CAP, RREstimate=0.35", RatesOf(0.1)), RecoveryMode::Tables},
    };
    for (const auto& [text, mode] : cases)
        EXPECT_EQ(assetOf(text)->getRecovery()->getMode(), mode) << text;
}

// The region decides: Catalonia gives Spain although the deal says France.
TEST_F(AssetBuilderTest, AProjectLiesInTheCountryOfItsRegion)
{
    const auto project = assetOf(Project("P", "PFLocR= Catalonia, Country=france"));
    EXPECT_EQ(project->getIssuer()->getCountry(), "spain");
    EXPECT_EQ(project->getRecovery()->getRates(),
              assetOf(Bond("B", "Country=spain"))->getRecovery()->getRates());
    // Shows that the rates do depend on the country; otherwise the equality above would prove
    // nothing.
    EXPECT_NE(project->getRecovery()->getRates(), assetOf(Bond("B"))->getRecovery()->getRates());
}

TEST_F(AssetBuilderTest, ALoanMayBeGivenInTheLendersCodes)
{
    // SMEPDOneY is blank, so the probability has to come from the bank's grade: R4 gives 0.02.
    const auto loan =
        assetOf(SmeLoan("L", "Country=DE, CoIndustry=REA, SMEPDOneY=, SMEBankIR=R4, SMEIRB=FIX, "
                             "SMEAmM=LIN, SMEAmF=Q, SMEIR=0.04"));
    EXPECT_EQ(loan->getIssuer()->getCountry(), "germany");
    EXPECT_EQ(loan->getIssuer()->getFactorName(FactorKind::Industry), "real estate");
    EXPECT_NEAR(loan->getOneYearPD(), 0.02, 1e-12);
    EXPECT_TRUE(loan->getInterestTerms().isFixed());
    EXPECT_TRUE(loan->getAmortisation()->isAmortising());
}

// SMEDeld goes before SMEDel: with 29 the result is 0.01 although SMEDel is 5, while a blank
// SMEDeld lets SMEDel=1 give 0.2. Past the end of the table the loan counts as certain to default.
TEST_F(AssetBuilderTest, DelinquencyRaisesTheDefaultProbabilityOfALoan)
{
    const std::pair<const char*, double> cases[] = {
        {"SMEDeld=29, SMEDel=5, SMEBankIR=R7", 0.01},
        {"SMEDeld=, SMEDel=1", 0.2},
        {"SMEDeld=5000", 1.0}, // Beyond the table.
    };
    for (const auto& [keys, oneYearPD] : cases)
        EXPECT_NEAR(assetOf(SmeLoan("L", keys))->getOneYearPD(), oneYearPD, 1e-12) << keys;
}

// At a rate of 0 the usual annuity formula becomes 0 divided by 0, so this case needs a path of
// its own.
TEST_F(AssetBuilderTest, AnAnnuityWithoutInterestIsRepaidLinearly)
{
    const auto profileOf = [this](const std::string& method) {
        return assetOf(SmeLoan("L", "SMEAmF=Q, SMEIR=0, SMEAmM=" + method))
            ->getAmortisation()
            ->getMonthlyProfile();
    };
    EXPECT_THAT(profileOf("annuity"), Pointwise(DoubleNear(1e-12), profileOf("linear")));
}

TEST_F(AssetBuilderTest, TheBalanceDateOfACollateralItemIsNotTheLoans)
{
    // All is repaid 36 months after the balance date, and the balance falls a month later.
    const std::string inner =
        "<AoSch><Pair i='36' v='0'/></AoSch><SMEClt>" + Collateral("K", "CBalDate=2023-01-01") + "</SMEClt>";
    // The loan's own date takes twelve months off: 37 - 12 = 25. The collateral's date, a year
    // earlier, would take off twelve more.
    EXPECT_EQ(assetOf(SmeLoan("L", "CBalDate=2024-01-01", inner))->getTerm(), 25);
    // A loan without a date must not borrow the one of its collateral, so the full 37 months
    // remain.
    EXPECT_EQ(assetOf(SmeLoan("L", "", inner))->getTerm(), 37);
}

// The bond's own term stays at 60 months, while its place in tranche 7 stretches the simulation to
// 120. Tranche 9 matures in 2045 but holds a share of 0 and adds nothing. Tranche 3 does not
// exist, which is logged without rejecting the bond.
TEST_F(AssetBuilderTest, APlaceInAnInnerCdoLengthensTheSimulationTerm)
{
    const std::string rest = Stresses() + InnerTranche(7) + InnerTranche(9, "MaturityDate=2045-01-01");
    const auto member = assetOf(
        Bond("A", "", "<CoCDO><Pair i='7' v='0.25'/><Pair i='9' v='0'/><Pair i='3' v='1'/></CoCDO>"), rest);
    EXPECT_EQ(member->getTerm(), 60);
    EXPECT_EQ(member->getSimulationTerm(), 120);
    EXPECT_THAT(log(), HasSubstr("of asset 'A': there is no tranche 3"));
    // The same tranches leave a bond without a place in them at 60, so it is the membership that
    // lengthens the term.
    EXPECT_EQ(assetOf(Bond("A"), rest)->getSimulationTerm(), 60);
}

} // namespace
} // namespace vkvr::test
