/*
 * Tests the reading of dates, the count of months between them, the time stamp and the expansion
 * of sparse term profiles into monthly curves. The curve test checks two routes to the same value,
 * the expanded curve and the single lookup, against one table.
 */
#include "utils/Dates.h"
#include "utils/InputError.h"
#include "utils/TermCurve.h"

#include <gmock/gmock.h>

namespace vkvr {
namespace {

using testing::HasSubstr;

TEST(Dates, AMalformedDateNamesItsKeyAndText)
{
    for (const char* text : {"2025-03-09", "2025/3/9", "2025-Mar-09"})
        EXPECT_TRUE(ParseDate("MatDate", text) == Date(2025, 3, 9)) << text;
    // "2025-02-30" has the right form but is no day of the calendar, and "20250309" lacks
    // separators. The error must quote the text even when it is empty.
    for (const std::string text : {"", "2025-02-30", "09.03.2025", "20250309", "2025-03", "not-a-date-time"})
        EXPECT_THAT([&] { ParseDate("MatDate", text); },
                    testing::ThrowsMessage<InputError>(HasSubstr("MatDate '" + text + "'")));
}

TEST(Dates, MonthsAreRoundedToTheNearestAndNeverNegative)
{
    const Date start(2025, 1, 1);
    // January has 31 days, so 15 days round down to 0 months and 16 up to 1. The 10957 days are 30
    // years with 7 leap days, hence 360. A date before the start gives 0.
    for (const auto& [days, months] : {std::pair{-400, 0}, {0, 0}, {15, 0}, {16, 1}, {365, 12}, {10957, 360}})
        EXPECT_EQ(MonthsBetween(start + boost::gregorian::date_duration(days), start), months) << days;
}

TEST(Dates, TheTimeStampHasAnEnglishMonth)
{
    EXPECT_THAT(LocalTimeString(), testing::MatchesRegex("[0-3][0-9]-[A-Z][a-z]{2}-[0-9]{4} [0-9:]{8}"));
}

TEST(TermCurve, EachMonthTakesTheLastPointNotAfterItOrElseTheFirst)
{
    // In the first profile, months 0 and 1 lie before the first point and take its 0.5. In the
    // second, the point at -5 is the last one before month 0, so 0.9 holds until month 4. The far
    // point of the third must not lengthen the curve.
    const std::pair<TermProfile, std::vector<double>> cases[] = {
        {{{2, 0.5}, {3, 0.25}}, {0.5, 0.5, 0.5, 0.25, 0.25}},
        {{{-9, 1.0}, {-5, 0.9}, {4, 0.7}}, {0.9, 0.9, 0.9, 0.9, 0.7}},
        {{{0, 1.0}, {2'000'000'000, 0.0}}, {1.0, 1.0, 1.0, 1.0, 1.0}},
        {{}, {}},
    };
    for (const auto& [profile, curve] : cases) {
        EXPECT_EQ(ExpandTermCurve(profile, 4), curve);
        for (std::size_t month = 0; month < curve.size(); ++month)
            EXPECT_EQ(FloorLookup(profile, static_cast<int>(month)), curve[month]);
    }
    // Without a given term the curve runs from month 0 to month 360, both included.
    EXPECT_EQ(ExpandTermCurve({{0, 1.0}}).size(), 361U);
}

} // namespace
} // namespace vkvr
