/*
 * Checks how rating texts become one derived rating. Texts are looked up on a letter scale or a
 * Moody's scale that share their indices, where a higher index is a worse rating, down to d at 21.
 * Vireo's rating decides if there is one, otherwise the worse of the two agencies after notching.
 * The mode settles how far a negative status lowers a rating and whether the market's rating may
 * pull it down. Invalid text leaves the object with errors and no rating at all.
 */
#include "components/CompRatings.h"

#include "components/RatingScales.h"

#include <gmock/gmock.h>

namespace vkvr {
namespace {

using testing::ElementsAre;
using enum RatingsMode;

TEST(Ratings, BothScalesAgreeOnTheIndices)
{
    // Case and surrounding white space do not count, but a text from the other scale is not found:
    // 'baa1' on the letter scale gives -1.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"AAA", "Aaa", 0}, {" BBB+\n", "Baa1 ", 7}, {"bb", "ba2", 11},    {"ccc", "caa2", 17},
        {"cc", "ca", 19},  {"d", "d", 21},          {"none", "none", 23}, {"baa1", "bbb+", -1}};
    for (const auto& [letters, moodys, index] : cases) {
        EXPECT_EQ(letterScaleIndex(letters), index) << letters;
        EXPECT_EQ(moodysScaleIndex(moodys), index) << moodys;
    }
    EXPECT_EQ(ratingLetterForIndex(-1), "N/A");
    EXPECT_EQ(ratingLetterForIndex(24), "N/A");
}

TEST(Ratings, DerivesOneRatingFromSourcesAndStatuses)
{
    // The market floor traced: baa3 is index 9 and its watch makes it 10, which is worse than bbb
    // at 8, so Moody's decides; as its status is negative, the market's bb-, at 12, may pull the
    // result down to 12. Where no mode is given, the cases follow the criteria rules.
    const struct {
        const char* rule;
        RatingInputs inputs;
        std::string_view derived;
    } cases[] = {
        {"Vireo decides", {.vireo = {"A "}, .moodys = {"b1"}, .sp = {"b"}}, "a"},
        {"Moody's alone", {.vireo = {"none"}, .moodys = {"baa3"}}, "bbb-"},
        {"S&P alone", {.moodys = {"none"}, .sp = {"a", " RWN "}}, "a-"},
        {"worse agency after notching", {.moodys = {"baa3", "rwn"}, .sp = {"bbb-"}}, "bb+"},
        {"good news moves nothing", {.vireo = {"a", "rwp"}, .marketImplied = "b"}, "a"},
        {"market floor", {.moodys = {"baa3", "rwn"}, .sp = {"bbb"}, .marketImplied = "bb-"}, "bb-"},
        {"the market never lifts", {.vireo = {"bb", "outn"}, .marketImplied = "aaa"}, "bb"},
        {"no market rating", {.vireo = {"bb", "outn"}, .marketImplied = "none"}, "bb"},
        {"the better agency's status is ignored",
         {.moodys = {"a1", "rwn"}, .sp = {"bbb"}, .marketImplied = "b"},
         "bbb"},
        {"a tie takes either status", {.moodys = {"ba1", "outn"}, .sp = {"bb+"}, .marketImplied = "b"}, "b"},
        {"S&P's status outlives its rating", {.sp = {"blank", "rwn"}, .marketImplied = "c"}, "c"},
        {"floor only under the criteria",
         {.vireo = {"bb+", "outn"}, .marketImplied = "b", .mode = OneNotchOutlook},
         "bb"},
        {"outlook reaches ccc-", {.vireo = {"ccc", "outn"}, .mode = OneNotchOutlook}, "ccc-"},
        {"outlook stops at ccc-", {.vireo = {"ccc-", "outn"}, .mode = OneNotchOutlook}, "ccc-"},
        {"outlook leaves cc", {.vireo = {"cc", "outn"}, .mode = OneNotchOutlook}, "cc"},
        {"three notches for a tranche", {.vireo = {"aaa", "rwn"}, .mode = StructuredFinance}, "aa-"},
        {"a watch never defaults", {.vireo = {"cc", "rwn"}, .mode = StructuredFinance}, "c"},
        {"default stays", {.vireo = {"d", "rwn"}, .mode = StructuredFinance}, "d"},
    };
    for (const auto& [rule, inputs, derived] : cases)
        EXPECT_EQ(CompRatings(inputs).getRating(RatingKind::Derived), derived) << rule;
}

TEST(Ratings, AnUnratedAssetCountsAsCcc)
{
    const CompRatings unrated(RatingInputs{.moodys = {"none"}});
    EXPECT_EQ(unrated.ratingIndex(RatingKind::Derived), rating::kCCC);
    // The flag tells a ccc that was filled in from one that was given.
    EXPECT_TRUE(unrated.defaultRatingUsed());
    EXPECT_FALSE(CompRatings("ccc").defaultRatingUsed());
}

TEST(Ratings, NotchingStartsFromTheBareRatingAndStaysOnTheScale)
{
    // The watch on AA+ plays no part in notch: one step gives aa, where starting from the watched
    // rating would give aa-. Steps beyond the ends stop at aaa and at d, short of 'none' at 23.
    const CompRatings ratings(RatingInputs{.vireo = {"AA+ ", "rwn"}, .moodys = {"baa2"}});
    const auto notched = [&](RatingKind kind, int notches) {
        return std::string(ratings.notch(kind, notches)->getRating(RatingKind::Derived));
    };
    EXPECT_EQ(ratings.getRating(RatingKind::Vireo), "AA+ ");
    EXPECT_EQ(notched(RatingKind::Vireo, 1), "aa");
    EXPECT_EQ(notched(RatingKind::Vireo, -5), "aaa");
    EXPECT_EQ(notched(RatingKind::Vireo, 30), "d");
    EXPECT_EQ(notched(RatingKind::Moodys, 1), "bbb-");
}

TEST(Ratings, ReportsEveryBadTextAndThenHasNoRating)
{
    // 'bbb' is wrong here only because it stands in the Moody's field, whose scale calls it baa2.
    const CompRatings ratings(RatingInputs{{"W", "?"}, {"bbb", ""}, {"Y", "watch"}, "Z"});
    EXPECT_THAT(ratings.getErrors(), ElementsAre("[ CompRatings ] Invalid Vireo Rating 'W'.",
                                                 "[ CompRatings ] Invalid Market Implied Rating 'Z'.",
                                                 "[ CompRatings ] Invalid Moodys Rating 'bbb'.",
                                                 "[ CompRatings ] Invalid S&P Rating 'Y'.",
                                                 "[ CompRatings ] Invalid Vireo Status Field. ",
                                                 "[ CompRatings ] Invalid Moodys Status Field. ",
                                                 "[ CompRatings ] Invalid S&P Status Field. "));

    // Vireo's 'aa' alone would decide, but one bad text takes away the valid ratings as well.
    const CompRatings partlyBad(RatingInputs{.vireo = {"aa"}, .moodys = {"?"}});
    EXPECT_EQ(partlyBad.getRating(RatingKind::Derived), "blank");
    EXPECT_EQ(partlyBad.ratingIndex(RatingKind::Vireo), rating::kNotOnScale);
}

} // namespace
} // namespace vkvr
