/*
 * Converts a repayment plan counted from origination into a curve of the outstanding fraction
 * counted from valuation, and derives the life and the end month from that curve. The plan is
 * shifted by a month, cut at the valuation date and spelt out by month. The constructor validates
 * first and builds only from a valid profile; otherwise the schedule stays a bullet. Derived
 * classes can supply a plan through BuildAmortisationProfile when needsPlan() says so.
 */
#include "components/AmoSchedule.h"

#include "utils/Numbers.h"

namespace vkvr {
namespace {

/// A fraction this small counts as repaid.
constexpr double kNegligibleBalance = 0.0001;
constexpr int kMonthsAfterLastPayment = 5;

const Curve& buildDefaultAmortisationProfile()
{
    static const Curve bullet = Curve::flat(1.0);
    return bullet;
}

/// A default in the month of a payment still hits the balance before it, so every step moves one month on.
TermProfile normaliseAmortisationProfile(const TermProfile& plan)
{
    // Starts from the full balance: a plan of 0.5 after month 12 and 0 after month 24 becomes 1 at
    // month 0, 0.5 at 13 and 0 at 25.
    TermProfile profile{{0, 1.0}};
    profile.reserve(plan.size() + 1);
    for (const auto& [month, fraction] : plan) {
        const int effective = std::min(month + 1, kMaxTermMonths);
        // Steps at months 359 and 360 both land on 360. The later one replaces the earlier, so
        // that each month occurs once.
        if (profile.back().month == effective)
            profile.pop_back();
        profile.push_back({effective, fraction});
    }
    return profile;
}

TermProfile AfterSeasoning(const TermProfile& profile, int seasoning)
{
    // The balance in force at valuation becomes month 0 and later steps move forward. After 15
    // months the plan 1, 0.5 at 13, 0 at 25 becomes 0.5 at 0 and 0 at 10; fractions still refer to
    // the original notional.
    TermProfile rest{{0, FloorLookup(profile, seasoning)}};
    rest.reserve(profile.size());
    for (const auto& [month, fraction] : profile)
        if (month > seasoning)
            rest.push_back({month - seasoning, fraction});
    return rest;
}

} // namespace

AmoSchedule::AmoSchedule(const InputProfile& profile, const ScheduleDates& dates)
    : remaining_(buildDefaultAmortisationProfile())
{
    // The dates are checked even when there is no profile.
    validate(profile, dates);
    if (profile.empty() || !isValid())
        return;

    // Makes needsPlan() false, so that a derived class that asks it leaves the input's plan in
    // place.
    builtFromInput_ = true;
    TermProfile plan;
    for (const auto& [month, fraction] : profile)
        plan.push_back({month, fraction});
    BuildAmortisationProfile(plan, dates);
}

void AmoSchedule::addIncorrectData(const char* problem)
{
    addError(std::string(" Incorrect or Missing Data ") + problem);
}

void AmoSchedule::validate(const InputProfile& profile, const ScheduleDates& dates)
{
    if (dates.valuation < dates.origination)
        addIncorrectData("Valuation Date is prior to Loan Origination Date for Amortisation Profile");
    if (dates.maturity < dates.origination)
        addIncorrectData("Maturity Date is prior to Loan Origination Date for Amortisation Profile");

    // The map yields months in ascending order, so each fraction is compared with the one before
    // it in time. Equal fractions pass.
    const double* previous = nullptr;
    for (const auto& [month, fraction] : profile) {
        if (month < 0)
            addError("[ AmoSchedule ] Invalid Amo Term. The term should be greater than 0");
        if (month > kMaxTermMonths)
            addError("[ AmoSchedule ] Invalid Amo Term. The term should be less than or equal to 360");
        if (previous != nullptr && fraction > *previous)
            addError("[ AmoSchedule ] Invalid Amo values. Values should be the same or decreasing");
        if (IsOutsideUnitInterval(fraction))
            addError("[ AmoSchedule ] Invalid AmoSchedule. Values less than 0 or greater than 1");
        previous = &fraction;
    }
}

void AmoSchedule::BuildAmortisationProfile(const TermProfile& plan, const ScheduleDates& dates)
{
    const TermProfile rest =
        AfterSeasoning(normaliseAmortisationProfile(plan), MonthsBetween(dates.valuation, dates.origination));
    // In a plan that never rises the last step is the lowest, so a value of 1 there means that
    // nothing is repaid and the bullet stays.
    amortising_ = rest.back().value < 1.0;
    if (!amortising_)
        return;
    remaining_ = Curve(ExpandTermCurve(rest, rest.back().month));
    ComputeScheduleTerm();
}

// Weights each repayment by its month and divides by the opening balance. If 0.5 is outstanding up
// to month 9 and nothing in month 10, the life is 0.5 * 10 / 0.5 = 10 and the end month is 15.
void AmoSchedule::ComputeScheduleTerm()
{
    const double opening = remaining_[0];
    double previous = opening;
    double life = 0.0;
    for (int month = 0; const double balance : remaining_.values()) {
        // Later months give larger numbers, so the minimum keeps the first month with a negligible
        // balance, and never exceeds 360.
        if (balance <= kNegligibleBalance)
            endMonth_ = std::min(endMonth_, month + kMonthsAfterLastPayment);
        life += (previous - balance) * month;
        previous = balance;
        ++month;
    }
    life += previous * kMaxTermMonths; // What is left counts as repaid at the horizon.
    // The opening balance is 0 if everything was repaid before valuation; the life then stays 0.
    if (opening > 0.0)
        life /= opening;
    life_ = std::clamp(CeilIgnoringNoise(life), 0, kMaxTermMonths);
}

std::vector<double> AmoSchedule::getMonthlyProfile() const
{
    std::vector<double> profile(remaining_.values().begin(), remaining_.values().end());
    // The curve stops at its last step, so the months after it are filled up to 361 entries in
    // all.
    profile.resize(kMaxTermMonths + 1, remaining_[kMaxTermMonths]);
    return profile;
}

} // namespace vkvr
