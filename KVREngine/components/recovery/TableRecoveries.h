#pragma once

#include "components/recovery/Recovery.h"

namespace vkvr {

/// An asset whose table rates are one row of a table. The row must exist even when another mode is in use.
class RecoveryByRow : public Recovery {
protected:
    using Recovery::Recovery;

    virtual LevelRow tableRow() const = 0;
    void requireTableRow(std::string_view messagePrefix);

private:
    LevelVector tableRates() override { return scaled(require(tableRow())); }
};

/// Corporate and project-finance assets and REITs: by country and seniority, the corporate table first.
class RecoveryCorp final : public RecoveryByRow {
public:
    explicit RecoveryCorp(RecoveryInputs inputs);
    Handle<Recovery> clone() const override { return MakeHandle<RecoveryCorp, Recovery>(*this); }

private:
    LevelRow tableRow() const override;
};

/// Asset-backed tranches: the thinner a junior tranche, the less is left of it.
class RecoveryABS final : public RecoveryByRow {
public:
    /// By tranche size in percent, rounded up; row 200 is for senior tranches.
    static inline IntVecDoublePairs absRecoveryRates;

    /// The tranche size is a fraction of its deal.
    RecoveryABS(RecoveryInputs inputs, double trancheSize);
    Handle<Recovery> clone() const override { return MakeHandle<RecoveryABS, Recovery>(*this); }

private:
    LevelRow tableRow() const override;

    double trancheSize_;
};

} // namespace vkvr
