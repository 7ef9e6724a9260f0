/*
 * Checks the Lecuyer generator against `Mrg32k3a` stepped by hand, and the choice of generator by
 * the settings. The starting seeds are shared between objects: `seed` decides where the next
 * generator built will start, and each one built moves that start on to another stream. The
 * fixture therefore sets the seeds before every test, and the order in which generators are
 * constructed matters.
 */
#include "math/random/RNG_LecuyerWrapper.h"
#include "math/random/RNG_Manager.h"
#include "support/EngineTest.h"
#include "utils/SimulationConfiguration.h"

namespace vkvr {
namespace {

using testing::HasSubstr;

constexpr double kFirstUniform = 0.12701112204657714;
constexpr double kSecondUniform = 0.3185275653967945;

class Generators : public test::EngineTest {
protected:
    // The temporary object is gone at once, but the seeds it sets remain for the generators built
    // after it.
    Generators() { RNG_LecuyerWrapper().seed(Seeds(6, 12345)); }
};

TEST_F(Generators, LecuyerGivesThePublishedStreams)
{
    RNG_LecuyerWrapper first;
    EXPECT_EQ(first.uniform(0.0, 1.0), kFirstUniform);
    EXPECT_EQ(first.uniform(0.0, 1.0), kSecondUniform);

    // The state from which the second generator built has to start.
    Mrg32k3a published{{{{3692455944, 1366884236, 2968912127}, {335948734, 4161675175, 475798818}}}};
    RNG_LecuyerWrapper second;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(second.uniform(0.0, 1.0), published.next());
}

TEST_F(Generators, LecuyerOffsetsMoveBothWays)
{
    RNG_LecuyerWrapper generator;
    Mrg32k3a stepped;
    for (int i = 0; i < 11; ++i)
        stepped.next();
    // The offset {0, 10} moves 2^0 + 10 = 11 steps. One draw makes 12, and {-3, -4} then goes back
    // 2^3 + 4 = 12, to the start.
    generator.seedWithOffset({0, 10});
    EXPECT_EQ(generator.uniform(0.0, 1.0), stepped.next());
    generator.seedWithOffset({-3, -4});
    EXPECT_EQ(generator.uniform(0.0, 1.0), kFirstUniform);
}

TEST_F(Generators, LecuyerNormalsComeInPolarPairs)
{
    // Here g is about -0.746 and h about -0.363; their squares add up to 0.688, below 1, so this
    // first pair is accepted.
    const double g = 2 * kFirstUniform - 1;
    const double h = 2 * kSecondUniform - 1;
    const double scale = std::sqrt(-2 * std::log(g * g + h * h) / (g * g + h * h));
    RNG_LecuyerWrapper generator;
    // A single place splits the pair: the fill takes the first normal, the next call must return
    // the kept second one, and the call after that must not repeat it.
    std::array<double, 1> filled{};
    generator.fillStandardNormals(filled);
    EXPECT_DOUBLE_EQ(filled[0], g * scale);
    EXPECT_DOUBLE_EQ(generator.normal(5.0, 2.0), 5.0 + 2.0 * h * scale);
    EXPECT_NE(generator.normal(0.0, 1.0), h * scale);
}

TEST_F(Generators, LecuyerRefusesInvalidSeedsAndKeepsTheValidOnes)
{
    RNG_LecuyerWrapper generator;
    const Seeds valid = generator.createRandomSeeds();
    generator.seed(valid);
    const std::pair<Seeds, const char*> cases[] = {
        {{4294967087, 1, 1, 1, 1, 1}, "Seed[0] >= 4294967087"},
        {{1, 1, 1, 1, 4294944443, 1}, "Seed[4] >= 4294944443"},
        {{0, 0, 0, 1, 1, 1}, "First 3 seeds = 0."},
        {{1, 1, 1, 0, 0, 0}, "Last 3 seeds = 0."},
    };
    for (const auto& [seeds, message] : cases) {
        // The reason goes to standard error and the refusal to the log, so they are checked
        // separately.
        testing::internal::CaptureStderr();
        generator.seed(seeds);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(message));
    }
    EXPECT_THAT(log(), HasSubstr("Seed failed - invalid seeds"));

    // A new generator starts from the valid seeds, so none of the refused ones replaced them. The
    // existing generator still gives its own first number, since `seed` does not touch its stream.
    Mrg32k3a expected{{{{valid[0], valid[1], valid[2]}, {valid[3], valid[4], valid[5]}}}};
    EXPECT_EQ(RNG_LecuyerWrapper().uniform(0.0, 1.0), expected.next());
    EXPECT_EQ(generator.uniform(0.0, 1.0), kFirstUniform);
}

TEST_F(Generators, TheSettingsChooseTheKind)
{
    const std::tuple<GeneratorKind, const char*, double> cases[] = {
        {GeneratorKind::Marsaglia, "Creating Marsaglia RNG", 2437187438 / 4294967295.0},
        {GeneratorKind::Lecuyer, "Creating Lecuyer RNG", kFirstUniform},
        {GeneratorKind::MersenneTwister, "Creating Boost MT19937 RNG", 3499211612 / 4294967296.0},
        {GeneratorKind{7}, "Creating Default RNG", 2437187438 / 4294967295.0},
    };
    for (const auto& [kind, announcement, firstUniform] : cases) {
        // Done for each case because generators use up the stock seeds: the last case expects the
        // same first number as the first one and would otherwise start from a later set.
        SimulationConfiguration::instance().generatorKind = GeneratorKind::Marsaglia;
        RNG_Manager::instance().resetStockSeeds();
        SimulationConfiguration::instance().generatorKind = kind;
        EXPECT_EQ(RNG_Manager::instance().createRNG()->uniform(0.0, 1.0), firstUniform) << announcement;
        EXPECT_THAT(log(), HasSubstr(announcement));
    }
}

} // namespace
} // namespace vkvr
