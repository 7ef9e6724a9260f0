/*
 * Builds linear and annuity repayment plans as outstanding balances, which fall from 1 at the
 * start to 0 at maturity. Each constructor turns the payment frequency into months, lays out the
 * payment dates and works out a balance for each before handing the points to
 * BuildAmortisationProfile(). Unknown frequencies and unusable rates are recorded as errors.
 */
#include "components/RepaymentPlans.h"

#include "utils/LookupResult.h"
#include "utils/Numbers.h"

#include <cmath>

namespace vkvr {
namespace {

NameMap<int> buildPaymentFrequencyMap()
{
    return {{"monthly", 1}, {"quarterly", 3}, {"semi annually", 6}, {"annually", 12}};
}

/// Null for an unknown frequency.
const int* MonthsBetweenPayments(std::string_view frequency)
{
    static const NameMap<int> frequencies = buildPaymentFrequencyMap();
    return FindEntry(frequencies, frequency);
}

/// A payment every `interval` months, and a last one at maturity.
struct PaymentDates {
    // Members initialise in declaration order, and count needs the other two. It rounds up: 25
    // months paid quarterly give (25 + 2) / 3 = 9 payments, in months 3 to 24 and then 25. A term
    // of 0 still gives one payment.
    PaymentDates(int monthsBetweenPayments, const ScheduleDates& dates)
        : interval(monthsBetweenPayments), term(MonthsBetween(dates.maturity, dates.origination)),
          count(std::max((term + interval - 1) / interval, 1))
    {}

    /// `balanceAfter` is asked for payments 1, 2, ... in turn; the last one clears the loan.
    template <class BalanceAfter>
    TermProfile plan(BalanceAfter balanceAfter) const
    {
        TermProfile points;
        points.reserve(static_cast<std::size_t>(count));
        for (int payment = 1; payment < count; ++payment)
            points.push_back({payment * interval, balanceAfter(payment)});
        points.push_back({term, 0.0});
        return points;
    }

    int interval;
    int term;
    int count;
};

TermProfile LinearPlan(const PaymentDates& payments)
{
    // Keeps a running balance, so it relies on plan() asking in order. Four payments leave 0.75,
    // 0.5, 0.25 and then exactly 0.
    return payments.plan(
        [balance = 1.0, step = 1.0 / payments.count](int /*payment*/) mutable { return balance -= step; });
}

TermProfile AnnuityPlan(const PaymentDates& payments, double annualRate)
{
    const double rate = annualRate * payments.interval / kMonthsPerYear;
    const double growth = std::pow(1.0 + rate, payments.count);
    // True for a zero rate and for one so small that rounding loses it; the instalment below would
    // then divide by zero.
    if (growth == 1.0)
        return LinearPlan(payments);

    const double instalment = rate * growth / (growth - 1.0);
    const double perpetuity = instalment / rate;
    // Yearly payments at 0.1 over 24 months: growth is 1.21, the instalment 0.5762, and payment 1
    // leaves 1.1 - 0.5762 = 0.5238.
    return payments.plan(
        [&](int payment) { return perpetuity - (perpetuity - 1.0) * std::pow(1.0 + rate, payment); });
}

} // namespace

AmoScheduleLinear::AmoScheduleLinear(const InputProfile& profile, const ScheduleDates& dates,
                                     std::string_view paymentFrequency)
    : AmoSchedule(profile, dates)
{
    const int* interval = MonthsBetweenPayments(paymentFrequency);
    if (interval == nullptr)
        addIncorrectData("Payment Frequency for Linear Amortisation Profile");
    else if (needsPlan())
        BuildAmortisationProfile(LinearPlan({*interval, dates}), dates);
}

AmoScheduleAnnuity::AmoScheduleAnnuity(const InputProfile& profile, const ScheduleDates& dates,
                                       std::string_view paymentFrequency, double annualInterestRate)
    : AmoSchedule(profile, dates)
{
    const int* interval = MonthsBetweenPayments(paymentFrequency);
    if (interval == nullptr)
        addIncorrectData("Payment Frequency for Annuity Amortisation Profile");
    if (IsNegative(annualInterestRate))
        addIncorrectData("Interest Rate for Annuity Amortisation Profile can not be negative.");
    if (interval == nullptr || !needsPlan())
        return;

    const TermProfile plan = AnnuityPlan({*interval, dates}, annualInterestRate);
    // A huge rate overflows growth to infinity and turns the balances into NaN, which must not
    // reach the profile.
    if (std::ranges::all_of(plan, [](const TermPoint& point) { return std::isfinite(point.value); }))
        BuildAmortisationProfile(plan, dates);
    else
        addIncorrectData("Interest Rate for Annuity Amortisation Profile is too large for the term.");
}

} // namespace vkvr
