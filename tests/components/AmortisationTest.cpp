/*
 * Builds repayment schedules from given profiles and from linear and annuity plans, and checks the
 * monthly balances, the average life, the end month and the errors. Input months count from the
 * loan's origination, results from its valuation date, and a payment lowers the balance in the
 * month after it. The horizon is 360 months. A given profile overrides a plan, and input with
 * errors leaves a schedule that does not amortise.
 */
#include "components/RepaymentPlans.h"
#include "support/CreditTest.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

namespace vkvr::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

ScheduleDates Loan(int termMonths, int seasoningMonths = 0)
{
    const Date start(2020, 1, 1);
    return {.valuation = start + boost::gregorian::months(seasoningMonths),
            .origination = start,
            .maturity = start + boost::gregorian::months(termMonths)};
}

std::pair<int, int> LifeAndEnd(const AmoSchedule& schedule)
{
    return {schedule.getWeightedAverageLife(), schedule.getEndMonth()};
}

TEST(Amortisation, AProfileThatNeverFallsIsABullet)
{
    for (const InputProfile& profile : {InputProfile{}, InputProfile{{12, 1.0}}}) {
        const AmoSchedule schedule(profile, Loan(60));
        EXPECT_FALSE(schedule.isAmortising());
        EXPECT_EQ(LifeAndEnd(schedule), std::pair(360, 360));
        EXPECT_EQ(schedule.getMonthlyProfile(), DoubleVector(361, 1.0));
    }
}

TEST(Amortisation, APaymentTakesEffectInTheNextMonth)
{
    // Month 60 from origination is month 36 from valuation, so the balance falls to 0.5 in month
    // 37; likewise 120 becomes 96 and shows in 97.
    const DoubleVector profile = AmoSchedule({{60, 0.5}, {120, 0.0}}, Loan(120, 24)).getMonthlyProfile();
    EXPECT_THAT((DoubleVector{profile[36], profile[37], profile[96], profile[97], profile.at(360)}),
                ElementsAre(1.0, 0.5, 0.5, 0.0, 0.0));
}

TEST(Amortisation, LifeAndEndFollowFromWhatRemains)
{
    const InputProfile halves{{0, 1.0}, {60, 0.5}, {120, 0.0}};
    // Half leaves in month 61 and half in 121, so the life is 91; the end is expected five months
    // after the last repayment, at 126.
    EXPECT_EQ(LifeAndEnd({halves, Loan(120)}), std::pair(91, 126));
    EXPECT_EQ(LifeAndEnd({halves, Loan(120, 24)}), std::pair(67, 102));
    // Only half is still owed at month 70. The life weighs repayments by that balance: all of it
    // leaves in month 120 - 70 + 1 = 51.
    EXPECT_EQ(LifeAndEnd({halves, Loan(120, 70)}), std::pair(51, 56));
    EXPECT_EQ(LifeAndEnd({halves, Loan(120, 130)}), std::pair(0, 5));

    // 0.5 x 10 + 0.5 x 360: what is never repaid counts at the horizon.
    EXPECT_EQ(LifeAndEnd({{{9, 0.5}}, Loan(120)}), std::pair(185, 360));
    // Month 360 has no successor within the horizon, so the payment of that month already counts
    // in it.
    EXPECT_EQ(AmoSchedule({{359, 0.5}, {360, 0.25}}, Loan(360)).getRemainingProfile()[360], 0.25);
}

TEST(Amortisation, ALinearPlanPaysEqualPartsAndTheLastAtMaturity)
{
    // Ten months hold payments in months 3, 6, 9 and 10, a quarter each; the last period is
    // shorter but its part is not.
    EXPECT_THAT(AmoScheduleLinear({}, Loan(10), "quarterly").getRemainingProfile().values(),
                testing::ElementsAreArray({1.0, 1.0, 1.0, 1.0, 0.75, 0.75, 0.75, 0.5, 0.5, 0.5, 0.25, 0.0}));
    EXPECT_EQ(LifeAndEnd(AmoScheduleLinear({}, Loan(0), "annually")), std::pair(1, 6));
    // The parts come from the full 480 months: 29 of 40 annual payments are made by month 359.
    EXPECT_THAT(AmoScheduleLinear({}, Loan(480), "annually").getRemainingProfile()[359], IsAbout(11.0 / 40));
}

TEST(Amortisation, RoundingNoiseDoesNotLengthenTheLife)
{
    // Equal parts leave in months 2 to n + 1, whose mean is (n + 3) / 2.
    for (int term = 1; term < 360; ++term)
        EXPECT_EQ(AmoScheduleLinear({}, Loan(term), "monthly").getWeightedAverageLife(), (term + 4) / 2)
            << term;
}

TEST(Amortisation, AnAnnuityPaysTheSameInstalmentEveryTime)
{
    // At 10 % a half-year, 1000 is cleared by three instalments of 1000 x 0.1 x 1.331 / 0.331.
    const double instalment = 0.1331 / 0.331;
    const Curve balance = AmoScheduleAnnuity({}, Loan(18), "semi annually", 0.2).getRemainingProfile();
    EXPECT_EQ(balance[6], 1.0);
    EXPECT_THAT(balance[7], IsAbout(1.1 - instalment));
    EXPECT_THAT(balance[18], IsAbout(instalment / 1.1));
    EXPECT_EQ(balance[19], 0.0);
}

TEST(Amortisation, AnAnnuityWithoutInterestIsLinear)
{
    EXPECT_EQ(AmoScheduleAnnuity({}, Loan(50, 7), "quarterly", 0.0).getMonthlyProfile(),
              AmoScheduleLinear({}, Loan(50, 7), "quarterly").getMonthlyProfile());
}

TEST(Amortisation, AGivenProfileTakesPrecedenceOverAPlan)
{
    EXPECT_EQ(LifeAndEnd(AmoScheduleLinear({{9, 0.0}}, Loan(60), "monthly")), std::pair(10, 15));
    EXPECT_FALSE(AmoScheduleAnnuity({{9, 1.0}}, Loan(60), "monthly", 0.05).isAmortising());
}

TEST(Amortisation, BadInputsAreReportedInOrderAndLeaveABullet)
{
    // The capital in 'Monthly' makes the frequency unknown. The plan's arguments are checked
    // although a profile is given.
    const AmoScheduleAnnuity schedule({{-1, 0.8}, {10, 0.9}, {400, -0.1}}, Loan(-1, -1), "Monthly", -0.01);
    const std::string incorrect = " Incorrect or Missing Data ";
    EXPECT_THAT(
        schedule.getErrors(),
        ElementsAre(incorrect + "Valuation Date is prior to Loan Origination Date for Amortisation Profile",
                    incorrect + "Maturity Date is prior to Loan Origination Date for Amortisation Profile",
                    "[ AmoSchedule ] Invalid Amo Term. The term should be greater than 0",
                    "[ AmoSchedule ] Invalid Amo values. Values should be the same or decreasing",
                    "[ AmoSchedule ] Invalid Amo Term. The term should be less than or equal to 360",
                    "[ AmoSchedule ] Invalid AmoSchedule. Values less than 0 or greater than 1",
                    incorrect + "Payment Frequency for Annuity Amortisation Profile",
                    incorrect + "Interest Rate for Annuity Amortisation Profile can not be negative."));
    EXPECT_FALSE(schedule.isAmortising());

    EXPECT_THAT(AmoScheduleLinear({}, Loan(12), "weekly").getErrors(),
                ElementsAre(incorrect + "Payment Frequency for Linear Amortisation Profile"));
    // 1 + 1e6 / 12 raised to the power of 360 payments is far beyond the range of a double.
    EXPECT_THAT(AmoScheduleAnnuity({}, Loan(360), "monthly", 1e6).getErrors(),
                ElementsAre(HasSubstr("too large")));
}

} // namespace
} // namespace vkvr::test
