#pragma once

#include "utils/Handle.h"
#include "utils/Validated.h"

namespace vkvr {

/// The analyst's factor on an asset's default probabilities.
class ICompPDMltp : public Validated {
public:
    virtual ~ICompPDMltp() = default;

    /// 1 when the component is not valid.
    virtual double effectiveMultiplier() const = 0;
    virtual Handle<ICompPDMltp> clone() const = 0;
};

class CompPDMltp final : public ICompPDMltp {
public:
    /// "CoCEOA" and "CoCER" of a corporate asset. They travel with the multiplier but do not change it.
    struct Flags {
        bool flagA;
        bool flagB;
    };

    explicit CompPDMltp(double multiplier, Flags flags = {}) : multiplier_(multiplier), flags_(flags)
    {
        if (multiplier < 0.0)
            addError("[ CompPDMltp ] Invalid PD Adjustment.");
    }

    double effectiveMultiplier() const override { return isValid() ? multiplier_ : 1.0; }
    Handle<ICompPDMltp> clone() const override { return MakeHandle<CompPDMltp, ICompPDMltp>(*this); }
    Flags flags() const { return flags_; }

private:
    double multiplier_;
    Flags flags_;
};

} // namespace vkvr
