#pragma once

#include "SimCorrelation/FactorRegistry.h"
#include "SimCorrelation/factors/Factor.h"
#include "datamodel/PortfolioInternal.h"
#include "staticdata/StaticDataManager.h"
#include "support/EngineTest.h"
#include "utils/Vocabulary.h"

namespace vkvr::test {

/// For tests of the simulation on assets made by hand, without a deal.
class SimulationTest : public EngineTest {
protected:
    SimulationTest()
    {
        ClearFactorRegistry();
        setConfidenceTable(Double2DArray(kMaxTermMonths + 1, DoubleVector(kRatingLevels, 0.99)));
    }

    static void setConfidenceTable(Double2DArray rows)
    {
        StaticDataManager::instance().AddDouble2DArray(
            {std::string(table::kConfidenceIntervals), std::move(rows)});
    }

    static LevelVector atEveryLevel(double value)
    {
        LevelVector values;
        values.fill(value);
        return values;
    }

    /// A two-year bullet loan that recovers 40 %, of an issuer whose only factor is its country. Its default
    /// threshold rises from -3 by 1/8 a month, to 0 at the term.
    static InternalAssetTerms loan(int issuerId, double notional, std::string_view country = "spain")
    {
        const auto issuer = MakeHandle<Issuer>(IssuerIdentity{.id = issuerId}, Factors{});
        issuer->addFactor(MakeHandle<Factor, IFactor>(FactorKind::Country, country, 0.2));
        DoubleVector thresholds;
        for (int month = 0; month <= 24; ++month)
            thresholds.push_back(-3.0 + month / 8.0);
        return {.kind = AssetKind::Corporate,
                .name = {},
                .id = {},
                .issuer = issuer,
                .rating = rating::kB,
                .notional = notional,
                .simulationTerm = 24,
                .timeDependent = true,
                .curves = {Curve(thresholds), Curve::flat(-50.0), Curve::flat(1.0)},
                .recoveryRates = atEveryLevel(0.4)};
    }

    /// A latent value at which such a loan defaults in that month.
    static double drawForMonth(int month) { return -3.0 + (month - 0.5) / 8.0; }
};

} // namespace vkvr::test
