#pragma once

#include "math/Curve.h"
#include "utils/Dates.h"
#include "utils/Handle.h"
#include "utils/TableTypes.h"
#include "utils/TermCurve.h"
#include "utils/Validated.h"

namespace vkvr {

/// Month, counted from the origination date, to the fraction of the notional outstanding after it.
using InputProfile = std::map<int, double>;

struct ScheduleDates {
    Date valuation;
    /// The date of the balance that the profile starts from.
    Date origination;
    Date maturity;
};

/// How much of an asset's notional is outstanding in each month after the valuation date.
class AmoSchedule : public Validated {
public:
    /// Without a profile the asset is a bullet.
    AmoSchedule(const InputProfile& profile, const ScheduleDates& dates);
    virtual ~AmoSchedule() = default;
    virtual Handle<AmoSchedule> clone() const { return MakeHandle<AmoSchedule>(*this); }

    bool isAmortising() const { return amortising_; }

    /// A bullet stays at 1: its maturity is the asset's business.
    const Curve& getRemainingProfile() const { return remaining_; }

    /// The same, spelt out for months 0 to 360.
    std::vector<double> getMonthlyProfile() const;

    /// In months; 360 for a bullet.
    int getWeightedAverageLife() const { return life_; }

    /// Five months after the balance has gone; 360 for a bullet.
    int getEndMonth() const { return endMonth_; }

protected:
    bool needsPlan() const { return !builtFromInput_ && isValid(); }

    /// Takes a repayment plan, in months from origination, and drops the part that lies in the past.
    void BuildAmortisationProfile(const TermProfile& plan, const ScheduleDates& dates);

    void addIncorrectData(const char* problem);

private:
    void validate(const InputProfile& profile, const ScheduleDates& dates);
    void ComputeScheduleTerm();

    bool builtFromInput_ = false;
    bool amortising_ = false;
    int life_ = kMaxTermMonths;
    int endMonth_ = kMaxTermMonths;
    Curve remaining_;
};

} // namespace vkvr
