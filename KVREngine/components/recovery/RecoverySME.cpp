/*
 * Computes the recovery of an SME loan at each rating level as collateral proceeds plus an
 * unsecured rate on the rest, divided by par. The base class calls tableRates through computeRates
 * and clamps the result.
 */
#include "components/recovery/RecoverySME.h"

#include "utils/Numbers.h"
#include "utils/Vocabulary.h"

namespace vkvr {

RecoverySME::RecoverySME(RecoveryInputs inputs, double parValue, RecoveryCap cap, CollateralItems collateral)
    : Recovery(std::move(inputs)), parValue_(parValue), cap_(cap), collateral_(std::move(collateral))
{
    // Checked before computeRates, so that one invalid item leaves all rates at zero.
    for (const auto& item : collateral_)
        if (!item->isValid())
            addError("[ RecoverySME ] Invalid Collateral Item");
    computeRates();
}

LevelVector RecoverySME::tableRates()
{
    const LevelVector unsecuredRates = require({table::kSmeUnsecuredRr, smeUnsecuredRr, inputs().country});
    LevelVector rates;
    for (std::size_t level = 0; level < kRatingLevels; ++level) {
        double secured = 0.0;
        for (const auto& item : collateral_)
            secured += item->getRecoveryAmounts()[level];
        // With par 100, collateral worth 40, an unsecured rate of 0.3 and a multiplier of 1, this
        // is 18 and the rate 0.58. The multiplier does not touch the collateral. Collateral above
        // par leaves no unsecured part.
        const double unsecured =
            unsecuredRates[level] * PositivePart(parValue_ - secured) * inputs().multiplier;
        rates[level] = Share(secured + unsecured, parValue_);
    }
    if (cap_ == RecoveryCap::Cap)
        applyCap(rates);
    return rates;
}

void RecoverySME::applyCap(LevelVector& rates)
{
    const DoubleVector& ceilings = inputs().assetSpecificRates;
    // The base class checks the length of this vector in asset-specific mode only, so it is
    // checked here before indexing. The error makes computeRates discard the uncapped rates.
    if (ceilings.size() < kRatingLevels) {
        addError("[ RecoverySME ] RRASp has only " + IntToString(std::ssize(ceilings)) +
                 " of 18 values to cap with.");
        return;
    }
    for (std::size_t level = 0; level < kRatingLevels; ++level)
        rates[level] = std::min(rates[level], ceilings[level]);
}

} // namespace vkvr
