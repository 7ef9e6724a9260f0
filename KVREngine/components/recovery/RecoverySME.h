#pragma once

#include "components/recovery/Recovery.h"

namespace vkvr {

/// What the asset-specific rates of an SME loan are: a ceiling on the computed rates, or the rates
/// themselves.
enum class RecoveryCap { Cap = 1, Rate = 2 };

/// An SME loan recovers its collateral, and the country's unsecured rate on whatever that leaves uncovered.
class RecoverySME final : public Recovery {
public:
    static inline NameVecDoublePairs smeUnsecuredRr;

    RecoverySME(RecoveryInputs inputs, double parValue, RecoveryCap cap, CollateralItems collateral);

    Handle<Recovery> clone() const override { return MakeHandle<RecoverySME, Recovery>(*this); }
    const CollateralItems* getCollateralItems() const override { return &collateral_; }

private:
    LevelVector tableRates() override;
    void applyCap(LevelVector& rates);

    double parValue_;
    RecoveryCap cap_;
    CollateralItems collateral_;
};

} // namespace vkvr
