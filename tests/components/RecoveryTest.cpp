/*
 * Tests which recovery rate each rating gets for corporate bonds, structured tranches and SME
 * loans. Country and seniority form the key of a row in static tables; the mode can replace that
 * row or interpolate between others, and a multiplier scales the result. Tests that need other
 * rows write them first, then build a recovery and read its rates or its list of errors. The
 * expectations rest on table values of 0.6 for "france senior" and 0.3 for both "france junior"
 * and unsecured SME loans.
 */
#include "components/recovery/EstimateLabels.h"
#include "components/recovery/RecoverySME.h"
#include "components/recovery/TableRecoveries.h"
#include "support/CreditTest.h"
#include "xml/ElementIndex.h"

namespace vkvr::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using enum RecoveryMode;

RecoveryInputs French(std::string seniority, RecoveryInputs inputs = {})
{
    // The space and the capital must be normalised away before the lookup, because rows are keyed
    // in lower case, as in "france senior".
    inputs.country = " France";
    inputs.seniority = std::move(seniority);
    return inputs;
}

class Recoveries : public CreditTest {
protected:
    Handle<CompCollateral> cash(const std::string& value)
    {
        return MakeHandle<CompCollateral>(
            &parse("<Item><ID v='C'/><aID v='A'/><Type v='cash'/><Val v='" + value + "'/></Item>"));
    }
};

TEST_F(Recoveries, TheCorporateTableWinsOverTheGeneralOne)
{
    // This row has the same key as the corporate one, so a rate of 0.1 below would mean that the
    // general table was read first.
    Recovery::ratingRecoveryRates["france senior"] = FlatRow(0.1);
    EXPECT_THAT(RecoveryCorp(French("Senior ")).getRates(), AllAbout(0.6));
    EXPECT_THAT(RecoveryCorp(French("junior")).getRates(), AllAbout(0.3));
}

TEST_F(Recoveries, TheMultiplierScalesEveryRateUpToOne)
{
    // With a multiplier of 1.5, 0.4 becomes 0.6 and 0.5 becomes 0.75, while 0.8 would become 1.2
    // and is held at 1.0.
    DoubleVector given = FlatRow(0.4);
    given[rating::kBB] = 0.8;
    given[rating::kCCC] = 0.5;
    const RecoveryCorp recovery(
        French("senior", {.mode = AssetSpecific, .assetSpecificRates = given, .multiplier = 1.5}));
    EXPECT_THAT(recovery.getRecoveryForRating("aaa"), IsAbout(0.6));
    EXPECT_EQ(recovery.rateAtBB(), 1.0);
    EXPECT_THAT(recovery.getLastRecovery(), IsAbout(0.75));
    EXPECT_THAT(RecoveryCorp(French("senior", {.multiplier = 0.5})).getRates(), AllAbout(0.3));
}

TEST_F(Recoveries, AnEstimateIsInterpolatedUpwardsOnly)
{
    Recovery::ratingRecoveryRates.insert({{"france re 35%", FlatRow(0.2)},
                                          {"france re 40%", FlatRow(0.3)},
                                          {"france re 45%", FlatRow(0.1)},
                                          {"france re 100%", FlatRow(0.9)}});
    // An estimate of 0.37 lies two fifths of the way from 35% to 40%: 0.2 + 0.4 * 0.1 = 0.24. At
    // 0.42 the next row is lower, 0.1 after 0.3, so the rate stays at 0.3. The last estimate hits
    // its own row and needs no neighbour above.
    for (const auto& [estimate, rate] : {std::pair{0.35, 0.2}, {0.37, 0.24}, {0.42, 0.3}, {1.0, 0.9}}) {
        const RecoveryCorp recovery(
            French("senior", {.mode = Estimate, .multiplier = 0.5, .estimate = estimate}));
        EXPECT_THAT(recovery.getRates(), AllAbout(rate / 2)) << estimate;
        // The multiplier halves the rates but leaves the quoted rate at the estimate that was put
        // in.
        EXPECT_EQ(recovery.getQuotedRate(), estimate);
    }
}

TEST_F(Recoveries, EstimatesFallIntoRecoveryRatings)
{
    const NameStringPairs buckets = buildRecoveryBucketLabels();
    // The upper bound belongs to the bucket: exactly 10% is still rr6, and rr5 starts at 11%.
    EXPECT_EQ(buckets.at("re 10%"), "rr6 (poor: 0-10%)");
    EXPECT_EQ(buckets.at("re 15%"), "rr5 (below average: 11-30%)");
    EXPECT_EQ(buckets.at("re 95%"), "rr1 (outstanding: 91-100%)");
}

TEST_F(Recoveries, ARowOfTheSeniorityAloneGivesTheQuotedRate)
{
    (Recovery::ratingRecoveryRates["junior"] = FlatRow(0.1))[rating::kBB] = 0.45;
    // The quoted rate is the kBB entry, 0.45, not the 0.1 that fills the rest of the row. Without
    // a row for the seniority alone there is no quoted rate, although the rates themselves can
    // still be found by country.
    EXPECT_EQ(RecoveryCorp(French("junior")).getQuotedRate(), 0.45);
    EXPECT_EQ(RecoveryCorp(French("senior")).getQuotedRate(), std::nullopt);
}

TEST_F(Recoveries, ATrancheReadsTheRowOfItsSizeWithoutRoundingNoiseUp)
{
    // Each row holds its own number divided by 1000, so a rate tells which row was read.
    for (int row = 0; row <= 200; ++row)
        RecoveryABS::absRecoveryRates[row] = FlatRow(row / 1000.0);
    for (int percent = 0; percent <= 100; ++percent)
        EXPECT_EQ(RecoveryABS(French("non-senior"), percent / 100.0).rateAtBB(), percent / 1000.0);
    // A size is rounded up to a whole percent, so 7.0001% reads row 8. Exactly 7% must stay in row
    // 7, although 0.07 * 100 comes out slightly above 7 in floating point.
    EXPECT_EQ(RecoveryABS(French("non-senior"), 0.070001).rateAtBB(), 0.008);
    // A senior tranche reads row 200 whatever its size. A junior one gets 0.3, more than any of
    // these rows holds and equal to the corporate "france junior" rate.
    EXPECT_EQ(RecoveryABS(French("senior"), 0.07).rateAtBB(), 0.2);
    EXPECT_EQ(RecoveryABS(French("junior"), 0.07).rateAtBB(), 0.3);
}

TEST_F(Recoveries, AnSmeLoanRecoversItsCollateralAndAShareOfTheRest)
{
    const auto rates = [](RecoveryInputs inputs, double par, RecoveryCap cap, const CollateralItems& items) {
        return RecoverySME(French("", std::move(inputs)), par, cap, items).getRates();
    };
    const CollateralItems sixty{cash("45"), cash("15")};
    // Collateral of 60 covers 0.6 of par and the remaining 0.4 recovers 0.3 of itself: 0.6 + 0.12
    // = 0.72.
    EXPECT_THAT(rates({}, 100, RecoveryCap::Rate, sixty), AllAbout(0.72));
    // The multiplier touches only the unsecured part: 0.6 + 0.4 * 0.15 = 0.66.
    EXPECT_THAT(rates({.multiplier = 0.5}, 100, RecoveryCap::Rate, sixty), AllAbout(0.66));
    // Collateral beyond par recovers no more than 1.0, and a par of zero gives 0.0 instead of a
    // division by zero.
    EXPECT_THAT(rates({}, 50, RecoveryCap::Rate, sixty), AllAbout(1.0));
    EXPECT_THAT(rates({}, 0, RecoveryCap::Rate, sixty), AllAbout(0.0));
    // In Cap mode the given rates are an upper limit: 0.72 is cut to 0.5, while the 0.3 of a loan
    // without collateral stays. Under AssetSpecific they replace the computation altogether.
    EXPECT_THAT(rates({.assetSpecificRates = FlatRow(0.5)}, 100, RecoveryCap::Cap, sixty), AllAbout(0.5));
    EXPECT_THAT(rates({.assetSpecificRates = FlatRow(0.5)}, 100, RecoveryCap::Cap, {}), AllAbout(0.3));
    EXPECT_THAT(
        rates({.mode = AssetSpecific, .assetSpecificRates = FlatRow(0.9)}, 100, RecoveryCap::Rate, sixty),
        AllAbout(0.9));
}

TEST_F(Recoveries, BadInputsAreReportedInOrderAndRecoverNothing)
{
    const RecoveryABS tranche(
        {.mode = Estimate, .seniority = "mezz", .country = "mars", .multiplier = -0.25, .estimate = 1.5},
        2.0);
    // The order is part of the expectation: the checks of the common inputs come first, then the
    // tranche size, then the table lookup.
    EXPECT_THAT(tranche.getErrors(),
                ElementsAre(StartsWith("[ Recovery ] Invalid Sovereign Recovery Rate '"),
                            "[ Recovery ] Invalid RecoveryAdj '-0.25'.",
                            "[ Recovery ] Invalid FixedRR '1.5'.", "[ RecoveryABS ] Invalid tranche size.",
                            "[ RecoveryABS ] Entry 'mars mezz' not found in map",
                            "[ RecoveryABS ] Table RATING_RECOVERY_RATES has no row 'mars mezz'."));
    EXPECT_THAT(tranche.getRates(), AllAbout(0.0));

    const auto errorsOf = [](DoubleVector rates) {
        return RecoveryCorp(French("senior", {.mode = AssetSpecific, .assetSpecificRates = std::move(rates)}))
            .getErrors();
    };
    // These values are both too few and out of range, but only the size is reported.
    EXPECT_THAT(errorsOf(DoubleVector(17, 2.0)),
                ElementsAre("[ Recovery ] Invalid VECTOR size asset specific RR."));
    EXPECT_THAT(errorsOf(FlatRow(2.0)), ElementsAre("[ Recovery ] Invalid Asset specific RR."));
    // Each negative item adds its own message; the valid one between them adds none.
    EXPECT_THAT(
        RecoverySME(French(""), 100, RecoveryCap::Rate, {cash("-1"), cash("1"), cash("-2")}).getErrors(),
        ElementsAre("[ RecoverySME ] Invalid Collateral Item", "[ RecoverySME ] Invalid Collateral Item"));
}

TEST_F(Recoveries, TheTableRowMustExistEvenWhenTheRatesAreGiven)
{
    const RecoveryCorp recovery(French("mezz", {.mode = AssetSpecific, .assetSpecificRates = FlatRow(0.5)}));
    EXPECT_THAT(recovery.getErrors(),
                testing::Contains("[ RecoveryCorp ] Entry 'france mezz' not found in map"));
}

TEST_F(Recoveries, AMissingOrShortRowIsNamedWithItsTable)
{
    Recovery::ratingRecoveryRates["france re 35%"] = FlatRow(0.2);
    // An estimate of 0.37 needs the rows on both sides, and the error names the one that is
    // absent.
    EXPECT_THAT(RecoveryCorp(French("senior", {.mode = Estimate, .estimate = 0.37})).getErrors(),
                ElementsAre("[ Recovery ] Table RATING_RECOVERY_RATES has no row 'france re 40%'."));

    RecoveryABS::absRecoveryRates[200] = {0.5, 0.5};
    EXPECT_THAT(RecoveryABS(French("senior"), 0.5).getErrors(),
                ElementsAre("[ Recovery ] Table ABS_RECOVERY_RATES has only 2 of 18 values in row '200'."));

    EXPECT_THAT(RecoverySME(French("", {.assetSpecificRates = {0.5}}), 100, RecoveryCap::Cap, {}).getErrors(),
                ElementsAre("[ RecoverySME ] RRASp has only 1 of 18 values to cap with."));

    RecoverySME::smeUnsecuredRr.clear();
    EXPECT_THAT(RecoverySME(French(""), 100, RecoveryCap::Rate, {}).getErrors(),
                ElementsAre("[ Recovery ] Table SME_UNSECURED_RR has no row 'france'."));

    Recovery::corporateRecoveryRates["france sovereign"].pop_back();
    // The damaged sovereign row matters only to an asset exposed to its sovereign, so the plain
    // bond stays valid.
    EXPECT_TRUE(RecoveryCorp(French("senior")).isValid());
    EXPECT_THAT(
        RecoveryCorp(French("senior", {.exposedToSovereign = true})).getErrors(),
        ElementsAre(
            "[ Recovery ] Table CORPORATE_RECOVERY_RATES has only 17 of 18 values in row 'france sovereign'."));
}

} // namespace
} // namespace vkvr::test
