#pragma once

#include "utils/Handle.h"
#include "utils/Validated.h"

#include <string>

/// Issuer-concentration stresses: the largest issuers of an asset family are picked out and treated more
/// harshly.
namespace vkvr {

/// What issuers are ranked by.
enum class SelectionBasis { ExpectedLoss = 0, Notional = 1, LossGivenDefault = 2, Unknown = 3 };

/// The defaults stress nothing.
struct IcsValues {
    /// Uplift of the factor that all picked issuers share.
    double correlStress = 0.0;
    /// Factor on table recoveries.
    double rrStress = 1.0;
    /// Floor under the one-year default probability.
    double pdStress = 0.0;
    int minNum = 0;
    /// Both thresholds are shares of the family's total amount.
    double issSizeThreshold = 1.0;
    double aggNtlThreshold = 0.0;
    std::string selectionBasis = "notional";
};

/// The stresses of one asset family, and the rule that picks its issuers.
class CompICSParameter final : public Validated {
public:
    explicit CompICSParameter(IcsValues values = {}) : values_(std::move(values)) {}
    Handle<CompICSParameter> clone() const { return MakeHandle<CompICSParameter>(*this); }

    double getCorrelStress() const { return values_.correlStress; }
    double getRRStress() const { return values_.rrStress; }
    double getPDStress() const { return values_.pdStress; }
    int getMinNum() const { return values_.minNum; }
    double getIssSizeThreshold() const { return values_.issSizeThreshold; }
    double getAggNtlThreshold() const { return values_.aggNtlThreshold; }

    /// Files an error each time it answers Unknown.
    SelectionBasis getSelectionBasis() const;

private:
    IcsValues values_;
};

/// Whether one asset is stressed, and how.
class CompICS final : public Validated {
public:
    /// A deal may mark an asset as selected itself.
    explicit CompICS(bool selected = false) : selected_(selected) {}
    Handle<CompICS> clone() const { return MakeHandle<CompICS>(*this); }

    bool isSelected() const { return selected_; }

    /// Also selects the asset.
    void setParameters(const CompICSParameter& parameters);

    double getCorrelStress() const { return parameters_.getCorrelStress(); }
    double getRRStress() const { return parameters_.getRRStress(); }
    double getPDStress() const { return parameters_.getPDStress(); }

private:
    bool selected_;
    CompICSParameter parameters_;
};

} // namespace vkvr
