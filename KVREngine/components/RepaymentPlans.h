#pragma once

#include "components/AmoSchedule.h"

/// Schedules that follow from a loan's terms. A profile given in the deal takes precedence. The payment
/// frequency is "monthly", "quarterly", "semi annually" or "annually".
namespace vkvr {

/// The same principal with every payment.
class AmoScheduleLinear final : public AmoSchedule {
public:
    AmoScheduleLinear(const InputProfile& profile, const ScheduleDates& dates,
                      std::string_view paymentFrequency);
    Handle<AmoSchedule> clone() const override { return MakeHandle<AmoScheduleLinear, AmoSchedule>(*this); }
};

/// The same sum of principal and interest with every payment.
class AmoScheduleAnnuity final : public AmoSchedule {
public:
    /// A rate of 0.05 is 5 % a year.
    AmoScheduleAnnuity(const InputProfile& profile, const ScheduleDates& dates,
                       std::string_view paymentFrequency, double annualInterestRate);
    Handle<AmoSchedule> clone() const override { return MakeHandle<AmoScheduleAnnuity, AmoSchedule>(*this); }
};

} // namespace vkvr
