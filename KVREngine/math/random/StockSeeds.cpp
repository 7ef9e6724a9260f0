#include "math/random/StockSeeds.h"

namespace vkvr {
namespace {

/// G. Steele, D. Lea and C. Flood, "Fast Splittable Pseudorandom Number Generators", OOPSLA 2014. It has
/// nothing in common with KISS, so no set is a shifted or scaled copy of another.
class SplitMix {
public:
    /// From 1 to limit - 1.
    constexpr std::uint32_t positiveBelow(std::uint64_t limit)
    {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<std::uint32_t>(1 + (bits ^ (bits >> 31)) % (limit - 1));
    }

private:
    std::uint64_t state_ = 0;
};

/// A multiply-with-carry generator sticks at 0 and at this value; every state between has the full period.
constexpr std::uint64_t CarryModulus(std::uint64_t multiplier)
{
    return (multiplier << 16) - 1;
}

/// The xorshift register of KISS has cycles as short as one step (G. Rose, "KISS: A Bit Too Simple", 2011).
/// Every jsr made here lies on one of at least 76,676,535 steps, which the tests verify.
constexpr std::array<Kiss, kStockSeedSets> MakeStockSeeds()
{
    std::array<Kiss, kStockSeedSets> sets{};
    SplitMix source;
    for (std::size_t i = 1; i < sets.size(); ++i)
        sets[i] = {.z = source.positiveBelow(CarryModulus(Kiss::kZMultiplier)),
                   .w = source.positiveBelow(CarryModulus(Kiss::kWMultiplier)),
                   .jsr = source.positiveBelow(std::uint64_t{1} << 32),
                   .jcong = source.positiveBelow(Kiss::kJcongLimit)};
    return sets;
}

} // namespace

const std::array<Kiss, kStockSeedSets>& StockSeeds()
{
    static constexpr std::array kSets = MakeStockSeeds();
    return kSets;
}

} // namespace vkvr
