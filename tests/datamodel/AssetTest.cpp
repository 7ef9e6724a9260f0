/*
 * Tests an asset from its input parts to its losses in a simulated trial. AssetBase derives terms,
 * default probabilities and monthly thresholds from the parts; the AssetInternal made from it
 * takes a normal draw, defaults if the draw lies below a threshold, and charges the loss to the
 * tranches it participates in. The expectations use yearly default probabilities that grow
 * linearly: 0.009 for "bbb", 0.006 for "a" and 0.003 for "aa". Most loss checks build on a bond of
 * 1000 with a severity of 0.4, or 0.7 for a junior tranche.
 */
#include "SimCorrelation/factors/Factor.h"
#include "components/recovery/TableRecoveries.h"
#include "datamodel/AssetBase.h"
#include "support/CreditTest.h"

#include <cmath>

namespace vkvr::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Date kEvaluation(2025, 1, 1);

Date AfterYears(int years)
{
    // The cast is required because braces do not allow an int to be narrowed to the unsigned short
    // of a year.
    return {static_cast<unsigned short>(2025 + years), 1, 1};
}

Handle<ICompRatings> Rated(const char* rating)
{
    return MakeHandle<CompRatings, ICompRatings>(rating);
}

Handle<ICompPDMltp> Multiplier(double value)
{
    return MakeHandle<CompPDMltp, ICompPDMltp>(value);
}

Handle<Recovery> FrenchRecovery(RecoveryInputs inputs)
{
    inputs.country = "france";
    return MakeHandle<RecoveryCorp, Recovery>(inputs);
}

// The profile pairs a month with the share of the notional left after it; an empty profile is a
// bullet. With {12, 0.5}, month 12 still has the full balance and month 13 has half.
Handle<AmoSchedule> Repaying(const InputProfile& profile)
{
    return MakeHandle<AmoSchedule>(profile, ScheduleDates{kEvaluation, kEvaluation, AfterYears(5)});
}

/// A five-year bullet of 1000 that recovers 0.6.
AssetParts Bond(const char* rating = "bbb", AssetKind kind = AssetKind::Corporate)
{
    AssetParts parts;
    parts.kind = kind;
    parts.id = "A7";
    parts.notional = 1000.0;
    parts.evaluationDate = kEvaluation;
    parts.maturity = AfterYears(5);
    parts.ratings = Rated(rating);
    // Exposure to the sovereign makes the recovery need the "france sovereign" row as well, which
    // here only a project does.
    parts.recovery =
        FrenchRecovery({.seniority = "senior", .exposedToSovereign = kind == AssetKind::ProjectFinance});
    // Dereferences the ratings, so they must be set before this line.
    parts.defaultProbability = MakeHandle<CompDefaultProbability>(*parts.ratings);
    parts.pdMultiplier = Multiplier(1.0);
    parts.amortisation = Repaying({});
    parts.ics = MakeHandle<CompICS>();
    parts.issuer = MakeHandle<Issuer>(
        IssuerIdentity{}, Factors{MakeHandle<Factor, IFactor>(FactorKind::Country, "france", 0.1)});
    return parts;
}

/// Recovers 0.3, unless it is wiped out.
AssetParts JuniorTranche(const char* zeroRecoveryRating, const char* rating = "bbb")
{
    AssetParts parts = Bond(rating, AssetKind::Abs);
    parts.recovery = FrenchRecovery({.seniority = "junior"});
    parts.thirdRatings = Rated(zeroRecoveryRating);
    return parts;
}

/// A place in a tranche that bears the whole loss of its pool.
Participation Place(int trancheId, int years, double weight)
{
    // The tranche starts at a loss of zero and is 1e6 thick, far more than the tests lose, so its
    // loss equals what is charged. The weight is an amount, not a percentage: at a severity of
    // 0.4, a weight of 25 is charged 10.
    const auto tranche =
        MakeHandle<InnerCdo>(TrancheTerms{trancheId, AfterYears(years), 0.0, 1e6}, kEvaluation);
    return {tranche, tranche->getMaturityMonths(), weight};
}

/// Matches the value below which a standard normal falls with that probability.
auto IsQuantileOf(double probability)
{
    // Turns the threshold back into a probability with the normal distribution function, erfc(-x /
    // sqrt 2) / 2, so the tests can state probabilities without inverting it.
    return testing::ResultOf([](double threshold) { return std::erfc(-threshold / std::sqrt(2.0)) / 2; },
                             testing::DoubleNear(probability, 1e-8));
}

class Asset : public CreditTest {
protected:
    // Takes an asset through the steps that precede a trial: threshold curves from the pool, the
    // internal asset, then the trim to its term. The AssetBase is local and gone when the internal
    // asset is used.
    Handle<AssetInternal> simulated(const AssetParts& parts)
    {
        AssetBase asset(parts);
        const Handle<AssetInternal> internal = asset.createInternalAsset(asset.simulationCurves(pool));
        internal->trimToTerm();
        return internal;
    }

    // Gives a draw just below the threshold of the month. It selects exactly that month only while
    // the curve rises there by more than 1e-9 from the month before; on a flat stretch an earlier
    // month would default.
    static double drawForMonth(const AssetParts& parts, int month)
    {
        return AssetBase(parts).defaultThresholds().defaults[month] - 1e-9;
    }

    CurvePool pool;
};

TEST_F(Asset, OnlyTheExpectedLossAndThresholdsIncludeTheMultiplier)
{
    AssetParts parts = Bond();
    parts.pdMultiplier = Multiplier(2.0);
    const AssetBase asset(parts);
    // The three probabilities are the plain 0.009 a year over 1, 5 and 10 years. The multiplier of
    // 2 shows up in the expected loss, 1000 * 0.4 * 0.045 * 2 = 36, and in the thresholds, where
    // month 24 stands for 0.018 * 2.
    EXPECT_THAT(asset.getOneYearPD(), IsAbout(0.009));
    EXPECT_THAT(asset.getMaturityPD(), IsAbout(0.045));
    EXPECT_THAT(asset.getTenYearPD(), IsAbout(0.09));
    EXPECT_THAT(asset.getRatingNumber(), IsAbout(0.09));
    EXPECT_THAT(asset.getExpectedLossAmount(), IsAbout(36.0));
    EXPECT_THAT(asset.defaultThresholds().defaults[24], IsQuantileOf(0.036));
    EXPECT_THAT(simulated(parts)->thresholdAtTerm(), IsQuantileOf(0.09));

    // Multiplied by 100 the probability would be 4.5; it is capped at 1, which leaves the full
    // loss of 400.
    parts.pdMultiplier = Multiplier(100.0);
    EXPECT_THAT(AssetBase(parts).getExpectedLossAmount(), IsAbout(400.0));
}

TEST_F(Asset, TermsComeFromMaturityScheduleAndTranches)
{
    // The cases in turn: a bullet; a maturity already past, which gives 0; a long one, cut to 360
    // months; a repaying loan, simulated until six months after its balance reaches zero, 19 + 6 =
    // 25; and a bond whose simulation is extended to the longest tranche maturity, 96, while its
    // own term stays at 60.
    const struct {
        int years;
        InputProfile profile;
        Participations places;
        int term;
        int simulationTerm;
    } cases[] = {{5, {}, {}, 60, 60},
                 {-1, {}, {}, 0, 0},
                 {40, {}, {}, 360, 360},
                 {5, {{9, 0.5}, {19, 0.0}}, {}, 15, 25},
                 {5, {}, {Place(1, 8, 1.0), Place(2, 2, 1.0)}, 60, 96}};
    for (const auto& [years, profile, places, term, simulationTerm] : cases) {
        AssetParts parts = Bond();
        parts.maturity = AfterYears(years);
        parts.amortisation = Repaying(profile);
        parts.participations = places;
        const AssetBase asset(parts);
        EXPECT_EQ(asset.getTerm(), term);
        EXPECT_EQ(asset.getSimulationTerm(), simulationTerm);
    }
}

TEST_F(Asset, AnSmeLoanIsDefaultedByItsDaysAndAnyOtherByItsProbability)
{
    AssetParts bond = Bond("d");
    // The limit is a probability of 0.999 and is inclusive, so 0.9989 is just too low.
    bond.pdMultiplier = Multiplier(0.999);
    EXPECT_TRUE(AssetBase(bond).isDefaulted());
    bond.pdMultiplier = Multiplier(0.9989);
    EXPECT_FALSE(AssetBase(bond).isDefaulted());

    AssetParts loan = Bond("d", AssetKind::CorporateSme);
    // For an SME loan the rating "d" only makes the probability high. The default itself starts
    // after more than 365 days.
    loan.daysDelinquent = 365;
    EXPECT_TRUE(AssetBase(loan).hasHighPD());
    EXPECT_FALSE(AssetBase(loan).isDefaulted());
    loan.daysDelinquent = 366;
    EXPECT_TRUE(AssetBase(loan).isDefaulted());
}

TEST_F(Asset, CollectsTheErrorsOfItsComponentsAndTable)
{
    AssetParts parts = JuniorTranche("third");
    parts.secondRatings = Rated("second");
    parts.pdMultiplier = Multiplier(-1.0);
    EXPECT_THAT(AssetBase(parts).getErrors(),
                ElementsAre(HasSubstr("'second'"), HasSubstr("'third'"), HasSubstr("PD Adjustment")));

    // Rows are counted from month 0, so 120 rows end at month 119 and the ten-year value in row
    // 120 is absent.
    AssetBase::defaultProbabilitiesBase.resize(120);
    EXPECT_THAT(AssetBase(Bond()).getErrors(),
                ElementsAre("invalid vector subscript",
                            HasSubstr("DEFAULT_PROBABILITIES_BASE has no value in row 120")));
    // An empty table is reported once as a whole, not row by row.
    AssetBase::defaultProbabilitiesBase.clear();
    EXPECT_THAT(AssetBase(Bond()).getErrors(),
                ElementsAre("Failed to obtain valid default probability table from static data manager"));
}

TEST_F(Asset, ACurveShorterThanTheTermHoldsItsLastValue)
{
    // It ends with month 14, where "bbb" stands at 0.0105 and "a" at 0.007.
    CompDefaultProbability::defaultProbabilitiesBase.resize(15);
    const AssetBase asset(JuniorTranche("a"));
    EXPECT_THAT(asset.getMaturityPD(), IsAbout(0.0105));
    // Month 14 is the last in the table; 16 and 60 lie beyond it and must repeat its value in both
    // curves.
    for (const int month : {14, 16, 60}) {
        EXPECT_THAT(asset.defaultThresholds().defaults[month], IsQuantileOf(0.0105));
        EXPECT_THAT(asset.defaultThresholds().zeroRecovery[month], IsQuantileOf(0.007));
    }

    AssetParts project = Bond("bbb", AssetKind::ProjectFinance);
    project.secondRatings = Rated("a");
    const Handle<AssetInternal> sovereign = AssetBase(project).createInternalAssetPF(project.issuer);
    EXPECT_THAT(sovereign->thresholdAtTerm(), IsQuantileOf(0.007));
    // The curve is flat from month 14 on, so a draw just below the threshold at term defaults in
    // month 14, the first with that value, and not at the end.
    sovereign->applyDefaultDraw(sovereign->thresholdAtTerm() - 1e-9);
    EXPECT_EQ(sovereign->defaultPeriod(), 14);
}

TEST_F(Asset, TheProbabilityStressIsAFloorThatReplacesTheMultiplier)
{
    AssetParts parts = JuniorTranche("a");
    parts.pdMultiplier = Multiplier(1.5);
    // After a year "bbb" stands at 0.009 * 1.5 = 0.0135. A stress of 0.013 is below that and
    // changes nothing; one of 0.02 is taken as it is, not multiplied to 0.03. The wipe-out
    // threshold ignores the stress and stays at 0.006 * 1.5 = 0.009.
    for (const auto& [stress, probability] : {std::pair{0.013, 0.0135}, {0.02, 0.02}}) {
        parts.ics->setParameters(CompICSParameter({.pdStress = stress}));
        const AssetBase::Thresholds thresholds = AssetBase(parts).defaultThresholds();
        EXPECT_THAT(thresholds.defaults[12], IsQuantileOf(probability));
        EXPECT_THAT(thresholds.zeroRecovery[12], IsQuantileOf(0.009));
    }
}

TEST_F(Asset, TheRecoveryStressSparesRatesGivenForTheAsset)
{
    AssetParts parts = Bond();
    parts.ics->setParameters(CompICSParameter({.rrStress = 0.5}));
    // The stress halves the recovery from the table, 0.6 to 0.3, so 0.7 is lost. Rates given for
    // the asset are not stressed, and the severity remains 0.4.
    EXPECT_THAT(simulated(parts)->getLossSeverities(), AllAbout(0.7));
    parts.recovery = FrenchRecovery(
        {.mode = RecoveryMode::AssetSpecific, .assetSpecificRates = FlatRow(0.6), .seniority = "senior"});
    EXPECT_THAT(simulated(parts)->getLossSeverities(), AllAbout(0.4));
}

TEST_F(Asset, TheZeroRecoveryRatingIsNeverWorseThanTheTranchesOwn)
{
    // "b" is worse than the tranche's own "bbb", so the tranche's 0.009 is used. "blank" does not
    // switch the wipe-out off: for this tranche it gives 0.006, the same as "a".
    for (const auto& [rating, probability] : {std::pair{"blank", 0.006}, {"aa", 0.003}, {"b", 0.009}})
        EXPECT_THAT(AssetBase(JuniorTranche(rating)).defaultThresholds().zeroRecovery[12],
                    IsQuantileOf(probability))
            << rating;

    AssetParts senior = JuniorTranche("a");
    senior.recovery = FrenchRecovery({.seniority = "senior"});
    // An estimate of 1.0 reads this row, so without it the recovery would be in error.
    Recovery::ratingRecoveryRates["france re 100%"] = FlatRow(0.9);
    AssetParts estimated = JuniorTranche("a");
    estimated.recovery =
        FrenchRecovery({.mode = RecoveryMode::Estimate, .seniority = "junior", .estimate = 1.0});
    // A threshold of -50 lies below any draw a standard normal will produce, so these assets are
    // never wiped out.
    for (const AssetParts& spared : {JuniorTranche("none"), senior, estimated})
        EXPECT_EQ(AssetBase(spared).defaultThresholds().zeroRecovery[60], -50.0);
}

TEST_F(Asset, ReportedRecoveriesAreZeroDownToTheWipeOutRating)
{
    // The second number counts the leading ratings, best first, that are reported as zero. For "a"
    // these are the first 6 of 18, and the other 12 keep 0.3; "d" clears the whole row.
    for (const auto& [rating, zeros] : {std::pair{"a", 6}, {"blank", 12}, {"d", 18}, {"none", 0}}) {
        DoubleVector expected = FlatRow(0.3);
        std::fill_n(expected.begin(), zeros, 0.0);
        EXPECT_THAT(AssetBase(JuniorTranche(rating)).recoveryRatesForOutput(),
                    testing::ElementsAreArray(expected))
            << rating;
    }
}

TEST_F(Asset, DefaultsInTheFirstMonthWhoseThresholdLiesAboveTheDraw)
{
    AssetParts parts = Bond();
    parts.amortisation = Repaying({{12, 0.5}, {60, 0.0}});
    const Handle<AssetInternal> asset = simulated(parts);
    // One asset takes all the draws, so each must replace the outcome of the one before. The
    // months run to 66, six past the last repayment, and a default after month 60 costs nothing.
    for (int month = 0; month <= 66; ++month) {
        asset->applyDefaultDraw(drawForMonth(parts, month));
        const double outstanding = month <= 12 ? 1000.0 : month <= 60 ? 500.0 : 0.0;
        EXPECT_EQ(asset->defaultPeriod(), month);
        EXPECT_EQ(asset->getNotionalAtDefault(), outstanding);
        EXPECT_THAT(asset->getLossVector(), AllAbout(0.4 * outstanding));
    }
}

TEST_F(Asset, ABulletLooksForItsMonthOnlyWhenTimingIsAskedFor)
{
    // Builds a new asset at every call, so it picks up an output choice added between calls. The
    // draw comes from the "bbb" curve even when the asset is rated "d".
    const auto monthOfDefault = [this](const AssetParts& parts) {
        const Handle<AssetInternal> asset = simulated(parts);
        asset->applyDefaultDraw(drawForMonth(Bond(), 7));
        EXPECT_THAT(asset->getLossVector(), AllAbout(400.0));
        return asset->defaultPeriod();
    };
    // A bullet loses 400 in whichever month it defaults, so without timing the search is skipped
    // and the term is reported.
    EXPECT_EQ(monthOfDefault(Bond()), 60);
    EXPECT_EQ(monthOfDefault(Bond("d")), 0);
    // The configuration is a shared instance, so the checks without timing have to come before
    // this line.
    SimulationConfiguration::instance().AddOutputChoice(Statistic::DefaultTiming);
    EXPECT_EQ(monthOfDefault(Bond()), 7);
    EXPECT_EQ(monthOfDefault(Bond("d")), 0);
    // No normal draw reaches this threshold, so an asset already in default defaults in every
    // trial, in month 0.
    EXPECT_EQ(simulated(Bond("d"))->thresholdAtTerm(), 1'000'000.0);
}

TEST_F(Asset, ADeepDrawWipesOutAJuniorTrancheForThatTrialOnly)
{
    // Over five years "a" defaults below -1.88 and "bbb" below -1.70.
    const Handle<AssetInternal> tranche = simulated(JuniorTranche("a"));
    tranche->applyDefaultDraw(-1.9);
    EXPECT_THAT(tranche->getLossVector(), AllAbout(1000.0));
    // The draw lies between the two thresholds: a default, but no wipe-out. The same asset now
    // loses 0.7 of 1000, so the full loss of the previous trial has not stuck.
    tranche->applyDefaultDraw(-1.8);
    EXPECT_THAT(tranche->getLossVector(), AllAbout(700.0));

    const Handle<AssetInternal> topRated = simulated(JuniorTranche("blank", "aaa"));
    topRated->applyDefaultDraw(-9.0);
    EXPECT_THAT(topRated->getLossVector(), AllAbout(700.0));
}

TEST_F(Asset, ADefaultIsChargedToTheTranchesThatHaveNotMatured)
{
    AssetParts parts = Bond();
    parts.participations = {Place(1, 1, 50.0), Place(2, 2, 25.0)};
    // In month 24 the first tranche has been over for a year. The second matures in that very
    // month and still bears its loss, 0.4 * 25 = 10.
    simulated(parts)->applyDefaultDraw(drawForMonth(parts, 24));
    EXPECT_THAT(parts.participations[0].tranche->trancheLosses(), AllAbout(0.0));
    EXPECT_THAT(parts.participations[1].tranche->trancheLosses(), AllAbout(10.0));

    // A booked loss belongs to no month, so the one-year tranche takes it too. It is there once a
    // trial has started: 0.4 * 50 = 20.
    AssetBase(parts).bookDefaultedLoss();
    parts.participations[0].tranche->startTrial();
    EXPECT_THAT(parts.participations[0].tranche->trancheLosses(), AllAbout(20.0));
}

TEST_F(Asset, ACopyChargesTheGivenTranchesAndNotItsSources)
{
    AssetParts parts = Bond();
    parts.participations = {Place(7, 5, 25.0), Place(9, 5, 50.0)};
    // Only the tranches of these places are used; their zero weights are dropped. The copy finds
    // its tranches by id and keeps the weights of the source, so 7 bears 0.4 * 25, 9 bears 0.4 *
    // 50, and 8 bears nothing.
    const InnerCdos tranches{Place(7, 5, 0.0).tranche, Place(8, 5, 0.0).tranche, Place(9, 5, 0.0).tranche};
    AssetBase source(parts);
    AssetBase(source, tranches).createInternalAsset(source.simulationCurves(pool))->applyDefaultDraw(-3.0);
    EXPECT_THAT(tranches[0]->trancheLosses(), AllAbout(10.0));
    EXPECT_THAT(tranches[1]->trancheLosses(), AllAbout(0.0));
    EXPECT_THAT(tranches[2]->trancheLosses(), AllAbout(20.0));
    EXPECT_THAT(parts.participations[0].tranche->trancheLosses(), AllAbout(0.0));
}

TEST_F(Asset, AProjectLosesTheLargerOfItsOwnAndItsSovereignsDamage)
{
    // 500 is left after a year. Its own default costs 0.4 of what is left, the sovereign's 0.8 of 0.6 of it.
    AssetParts parts = Bond("bbb", AssetKind::ProjectFinance);
    parts.sovereignExposure = 0.6;
    parts.amortisation = Repaying({{12, 0.5}, {60, 0.0}});
    // In the second case the sovereign's 480 beats the project's own 0.4 * 500 = 200, yet the
    // month stays the project's. In the third the own loss of 400 beats 0.8 * 0.6 * 500 = 240. In
    // the last, month 67 lies past the simulated 66, so the sovereign does not count.
    const struct {
        int sovereignMonth;
        int ownMonth;
        int month;
        double notional;
        double loss;
    } cases[] = {{5, kNoDefaultMonth, 5, 600, 480},
                 {5, 20, 20, 600, 480},
                 {20, 5, 5, 1000, 400},
                 {67, 20, 20, 500, 200}};
    const Handle<AssetInternal> project = simulated(parts);
    for (const auto& [sovereignMonth, ownMonth, month, notional, loss] : cases) {
        SCOPED_TRACE(testing::Message() << sovereignMonth << ", " << ownMonth);
        // The own draw has to come first, because the sovereign's default is weighed against the
        // loss it left. The case without one must stay at the top, while the project has not yet
        // defaulted.
        if (ownMonth != kNoDefaultMonth)
            project->applyDefaultDraw(drawForMonth(parts, ownMonth));
        project->applySovereignDefault(sovereignMonth, ownMonth);
        EXPECT_EQ(project->defaultPeriod(), month);
        EXPECT_THAT(project->getNotionalAtDefault(), IsAbout(notional));
        EXPECT_THAT(project->getLossVector(), AllAbout(loss));
    }
}

TEST_F(Asset, TheSovereignCompanionFollowsTheSecondRatingAndLosesNothing)
{
    AssetParts parts = Bond("bbb", AssetKind::ProjectFinance);
    parts.secondRatings = Rated("aa");
    parts.pdMultiplier = Multiplier(2.0);
    const Handle<AssetInternal> sovereign = AssetBase(parts).createInternalAssetPF(parts.issuer);
    EXPECT_EQ(sovereign->getName(), "Dummy Sovfrance");
    EXPECT_EQ(sovereign->getId(), "SovereignA7");
    // This is 0.003 a year over 360 months: the companion runs for the longest term, not the
    // project's five years, and ignores the multiplier of 2. The project's own threshold, 0.045 *
    // 2, happens to give the same 0.09, so the month checked below is what tells them apart.
    EXPECT_THAT(sovereign->thresholdAtTerm(), IsQuantileOf(0.09));
    sovereign->applyDefaultDraw(-2.0);
    EXPECT_EQ(sovereign->defaultPeriod(), 92); // 0.02275 / 0.003 years are 91.0005 months.
    EXPECT_THAT(sovereign->getLossVector(), AllAbout(0.0));

    // Only a project has a companion; for other bonds the handle is null, and callers have to
    // check it.
    EXPECT_TRUE(AssetBase(Bond()).createInternalAssetPF(parts.issuer).null());
}

} // namespace
} // namespace vkvr::test
