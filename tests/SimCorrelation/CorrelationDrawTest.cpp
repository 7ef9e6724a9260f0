/*
 * Compares the factor model's draw with a slow, plain calculation on the same random numbers. Both
 * start from freshly reset seeds, so the normals must be taken in the same order: first one per
 * issuer, then one per registered factor. raggedIssuers and groupedIssuers supply the shapes to
 * try, and a second test checks the statistics of the outcome.
 */
#include "SimCorrelation/FactorModelCorrelation.h"
#include "support/SimulationTest.h"

#include <bit>
#include <cmath>
#include <random>

namespace vkvr::test {
namespace {

class CorrelationDrawTest : public SimulationTest {
protected:
    static Handle<IFactor> factor(FactorKind kind, const std::string& name, double uplift)
    {
        return RegisterFactor(MakeHandle<Factor, IFactor>(kind, name, uplift));
    }

    /// Draws from the first random stream.
    static Handle<Correlation> correlate(const std::vector<Factors>& factorsByIssuer)
    {
        const std::string name = "Alder";
        std::vector<CorrelatedIssuer> issuers;
        for (const Factors& factors : factorsByIssuer)
            issuers.push_back({name, factors});
        RNG_Manager::instance().resetStockSeeds();
        return MakeHandle<FactorModelCorrelation, Correlation>(issuers);
    }

    /// The model as a textbook has it, one number at a time.
    static DoubleVector naiveDraw(RNG_Base& generator, const std::vector<Factors>& factorsByIssuer)
    {
        DoubleVector latent(factorsByIssuer.size());
        for (double& own : latent)
            own = generator.normal(0.0, 1.0);
        // Keyed by the factors' order and not by handle, so that issuers with different loadings
        // on one factor find the same draw.
        std::map<Handle<IFactor>, double, FactorPtrLess> factorDraws;
        // Each registered factor uses up one normal, even if no issuer has it.
        for (const auto& registered : RegisteredFactors())
            factorDraws[registered] = generator.normal(0.0, 1.0);

        for (std::size_t issuer = 0; issuer < latent.size(); ++issuer) {
            Factors known = factorsByIssuer[issuer];
            // A factor without a draw counts neither towards the squares nor towards the sum.
            std::erase_if(known, [&](const auto& each) { return !factorDraws.contains(each); });
            double squares = 0.0;
            for (const auto& each : known)
                squares += each->getLoading() * each->getLoading();
            // Loadings beyond a variance of 1 leave the issuer no part of its own; without the
            // clip the root would be NaN.
            latent[issuer] *= std::sqrt(std::max(1.0 - squares, 0.0));
            for (const auto& each : known)
                latent[issuer] += factorDraws.at(each) * each->getLoading();
        }
        return latent;
    }

    /// Rows of every length, with different loadings on one factor, and some that add up to more than 1.
    static std::vector<Factors> raggedIssuers(std::size_t count)
    {
        // The standard fixes this generator's output, so the shapes are the same on every
        // platform.
        std::minstd_rand choice(7);
        std::vector<Factors> issuers(count);
        for (Factors& factors : issuers) {
            for (const auto kind :
                 {FactorKind::Country, FactorKind::Region, FactorKind::GlobalBase, FactorKind::Industry}) {
                const std::string name = std::to_string(choice() % 3);
                // A strength of 0 gives no factor, and four factors of strength 3 reach 4 x 0.42 =
                // 1.68.
                if (const auto strength = static_cast<int>(choice() % 4))
                    factors.push_back(factor(kind, name, 0.14 * strength));
            }
            if (choice() % 5 == 0)
                factors.push_back(
                    MakeHandle<Factor, IFactor>(FactorKind::CountryRegion, "unregistered", 0.3));
        }
        return issuers;
    }

    /// Ragged issuers among groups that share their factors. A group of 19 fills two blocks and leaves three
    /// over; groups of 5 and 4 fill a block each but for some lanes, one of them without factors and one
    /// whose factors alone exceed a variance of 1; a group of 3 fills none.
    static std::vector<Factors> groupedIssuers(std::size_t raggedCount)
    {
        const Factors rail = {factor(FactorKind::Country, "south", 0.3),
                              factor(FactorKind::Industry, "rail", 0.2)};
        const Factors north = {factor(FactorKind::Country, "north", 0.3)};
        const Factors steel = {factor(FactorKind::Country, "east", 0.8),
                               factor(FactorKind::Industry, "steel", 0.7)};
        const Factors west = {factor(FactorKind::Region, "west", 0.25),
                              factor(FactorKind::Industry, "rail", 0.2)};
        const std::vector<std::pair<Factors, std::size_t>> groups = {
            {rail, 19}, {north, 5}, {steel, 4}, {Factors{}, 4}, {west, 3}};
        std::vector<Factors> issuers = raggedIssuers(raggedCount);
        std::size_t position = 0;
        // Steps of 2 scatter the members among the ragged issuers, so that equal issuers do not
        // stand side by side. With 40 ragged ones the groups take the even positions 0 to 68. The
        // + 1 allows the end as a position and keeps the modulo from dividing by 0.
        for (const auto& [factors, count] : groups)
            for (std::size_t member = 0; member < count; ++member, position += 2)
                issuers.insert(issuers.begin() + static_cast<std::ptrdiff_t>(position % (issuers.size() + 1)),
                               factors);
        return issuers;
    }
};

TEST_F(CorrelationDrawTest, FollowsTheOrderOfDrawsAndSumsToTheLastBit)
{
    struct Fixture {
        std::size_t raggedCount;
        bool amongGroups;
    };
    for (const auto [count, amongGroups] : {Fixture{0, false}, Fixture{1, false}, Fixture{8, false},
                                            Fixture{9, false}, Fixture{203, false}, Fixture{40, true}}) {
        SCOPED_TRACE(std::to_string(count) + (amongGroups ? " among groups" : ""));
        // Factors left over from the previous fixture would take normals of their own.
        ClearFactorRegistry();
        factor(FactorKind::Country, "of no issuer", 0.1);
        std::vector<Factors> issuers = amongGroups ? groupedIssuers(count) : raggedIssuers(count);
        // An issuer without factors must get its own normal back unscaled.
        if (issuers.size() > 1)
            issuers[1].clear();
        const auto correlation = correlate(issuers);
        // Rewinds to the stream the model began with. One generator then serves all 200 trials, so
        // a single normal too many or too few spoils what follows.
        RNG_Manager::instance().resetStockSeeds();
        const auto generator = RNG_Manager::instance().createRNG();

        for (int trial = 0; trial < 200; ++trial) {
            const DoubleVector expected = naiveDraw(*generator, issuers);
            // Comparing bits also tells -0.0 from 0.0, which == does not.
            const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
            ASSERT_TRUE(std::ranges::equal(correlation->draw(), expected, {}, bits, bits))
                << "trial " << trial;
        }
    }
}

TEST_F(CorrelationDrawTest, GivesUnitVarianceAndTheProductOfTheLoadingsAsCorrelation)
{
    const auto correlation = correlate({{factor(FactorKind::Country, "spain", 0.36)},
                                        {factor(FactorKind::Country, "spain", 0.25)},
                                        {factor(FactorKind::Country, "italy", 0.36)}});
    constexpr int kTrials = 200'000;
    DoubleVector withFirst(3);
    for (int trial = 0; trial < kTrials; ++trial) {
        const auto latent = correlation->draw();
        for (std::size_t issuer = 0; issuer < withFirst.size(); ++issuer)
            withFirst[issuer] += latent[0] * latent[issuer] / kTrials;
    }
    // The loadings are the roots 0.6, 0.5 and 0.6, and issuers without a common factor are
    // uncorrelated. The standard error of the variance is sqrt(2 / 200000), about 0.0032, so 0.012
    // leaves nearly four of them.
    EXPECT_THAT(withFirst, testing::Pointwise(testing::DoubleNear(0.012), {1.0, 0.6 * 0.5, 0.0}));
}

} // namespace
} // namespace vkvr::test
