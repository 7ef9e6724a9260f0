/*
 * Derives monthly curves of default probability from static tables and checks them for ratings,
 * one-year values and SME loans. A curve has 361 values, for months 0 to 360, and row 12 of a
 * table is its one-year row. An SME loan combines its rating, its days of delinquency and a given
 * estimate by taking the worst. Some tests change the static tables before they build the object,
 * and bad inputs are collected as errors and leave no curve.
 */
#include "components/CompDefaultProbability.h"
#include "components/CompPDMltp.h"
#include "support/CreditTest.h"

namespace vkvr::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using DefaultProbability = CreditTest;

TEST_F(DefaultProbability, ARatingReadsItsOwnColumn)
{
    const CompRatings bbb("bbb");
    const CompDefaultProbability probability(bbb);
    const DoubleVector curve = probability.assetPdCurve();
    ASSERT_EQ(curve.size(), 361U);
    EXPECT_THAT(curve[120], IsAbout(0.09));
    EXPECT_THAT(curve, testing::Pointwise(testing::DoubleEq(), probability.pdCurve(bbb)));
}

TEST_F(DefaultProbability, InterpolatesBetweenRatingsButNeverBeyondThem)
{
    const CompDefaultProbability probability(CompRatings("bbb"));
    EXPECT_THAT(probability.pdCurveForOneYearPD(0.00925)[120], IsAbout(0.0925));
    // Beyond the best rating its curve is used unchanged, so 0.0 still gives 0.01 at month 120.
    EXPECT_THAT(probability.pdCurveForOneYearPD(0.0)[120], IsAbout(0.01));
    EXPECT_THAT(probability.pdCurveForOneYearPD(1.0), AllAbout(1.0));

    // Halfway between "c" and "d", half of the asset has defaulted at once.
    EXPECT_THAT(probability.pdCurveForOneYearPD((0.021 + 1.0) / 2)[0], IsAbout(0.5));
}

TEST_F(DefaultProbability, ARatingWithoutAColumnHasNoOneYearValueAndACertainCurve)
{
    for (DoubleVector& row : CompDefaultProbability::defaultProbabilitiesBase)
        row.resize(kRatingLevels);
    const CompRatings cc("cc");
    const CompDefaultProbability probability(cc);
    // The 0.0 is no sign of a good rating here, as the curve of the same rating is a certain
    // default.
    EXPECT_EQ(probability.oneYearPD(cc), 0.0);
    EXPECT_THAT(probability.pdCurve(cc), AllAbout(1.0));
}

TEST_F(DefaultProbability, AnSmeLoanTakesTheWorstOfRatingDelinquencyAndEstimate)
{
    // The last row shows the delinquency alone: 30 days count as 0.01, more than the estimate of
    // 0.005. With bbb the same 30 days change nothing, since the rating already gives 0.018.
    const struct {
        const char* rating;
        int days;
        double given;
        double expected;
    } cases[] = {{"bbb", 0, 0.0, 0.018},    {"bbb", 29, 0.025, 0.025}, {"bbb", 30, 0.0, 0.018},
                 {"bbb", 60, 0.025, 0.35},  {"bbb", 45, 0.0, 1.0},     {"blank", 0, 0.005, 0.005},
                 {"blank", 30, 0.005, 0.01}};
    for (const auto& [rating, days, given, expected] : cases) {
        const CompDefaultProbabilitySME loan(CompRatings(rating), days, given);
        // Reading through a clone also checks that the copy keeps the SME curve; at() throws if it
        // is empty.
        EXPECT_THAT(loan.clone()->assetPdCurve().at(12), IsAbout(expected)) << rating << ", " << days;
    }
}

TEST_F(DefaultProbability, BadInputsAreReportedInOrderAndLeaveNoCurve)
{
    const CompDefaultProbabilitySME loan(CompRatings("?"), -30, 1.5);
    EXPECT_THAT(loan.getErrors(), ElementsAre("[ CompDefaultProbability ] Invalid Deliquency Indicator. ",
                                              "[ CompDefaultProbability ] Invalid One Year PD. ",
                                              "[ CompDefaultProbability ] Invalid Rating. "));
    EXPECT_THAT(loan.assetPdCurve(), IsEmpty());
}

TEST_F(DefaultProbability, AnUnusableMatrixIsNamed)
{
    const CompRatings bbb("bbb");
    CompDefaultProbabilitySME::defaultProbabilitiesSme[40].pop_back();
    EXPECT_THAT(
        CompDefaultProbabilitySME(bbb, 0, 0.0).getErrors(),
        ElementsAre("[ CompDefaultProbability ] Table DEFAULT_PROBABILITIES_SME has 21 values in row 40 "
                    "but 22 in row 0."));

    // Twelve rows are 0 to 11, which just leaves out the one-year row.
    CompDefaultProbability::defaultProbabilitiesBase.resize(12);
    EXPECT_THAT(CompDefaultProbability(bbb).getErrors(),
                ElementsAre("[ CompDefaultProbability ] Table DEFAULT_PROBABILITIES_BASE has no row 12, the "
                            "one-year row."));

    CompDefaultProbability::defaultProbabilitiesBase.clear();
    EXPECT_THAT(CompDefaultProbability(bbb).getErrors(),
                Contains("Failed to obtain valid default probability table from static data manager"));
}

TEST(PdMultiplier, ZeroIsAllowedAndANegativeOneCountsAsOne)
{
    EXPECT_EQ(CompPDMltp(0.0).effectiveMultiplier(), 0.0);
    const CompPDMltp negative(-0.5);
    EXPECT_THAT(negative.getErrors(), ElementsAre("[ CompPDMltp ] Invalid PD Adjustment."));
    // Falling back to 1.0 leaves the probability as it is, whereas 0.0 is kept as given.
    EXPECT_EQ(negative.effectiveMultiplier(), 1.0);
}

} // namespace
} // namespace vkvr::test
