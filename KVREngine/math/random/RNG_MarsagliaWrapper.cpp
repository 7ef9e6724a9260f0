/*
 * Seeds a KISS generator and draws uniform and normal numbers from it. Construction takes the next
 * set from a table of stock seeds, through a counter that all generators of this kind share under
 * a lock. Explicit, random and stock seeds all end in setSeeds(), which replaces the generator.
 * The order of construction thus decides which generator gets which stock set.
 */
#include "math/random/RNG_MarsagliaWrapper.h"

#include "math/random/StockSeeds.h"
#include "platform/Log.h"
#include "platform/SecureRandom.h"

#include <mutex>

namespace vkvr {
namespace {

constexpr int kSeedCount = 4;

std::mutex stockLock;
// Index of the next set to hand out; it may equal kStockSeedSets until the next call wraps it.
// Guarded by stockLock.
std::size_t stockSetsTaken = 0;

} // namespace

RNG_MarsagliaWrapper::RNG_MarsagliaWrapper()
{
    VKVR_LOG(LM_DEBUG, "%M %I(%t) RNG Created.\n");
    takeStockSeeds();
}

RNG_MarsagliaWrapper::~RNG_MarsagliaWrapper()
{
    VKVR_LOG(LM_DEBUG, "%M %I(%t) RNG Destroyed.\n");
}

void RNG_MarsagliaWrapper::seed(const Seeds& values)
{
    if (values.size() > kSeedCount)
        VKVR_LOG(
            LM_WARNING,
            "%M %I [ RNG_MarsagliaWrapper ] Using first %d elements of seeding parameters [%u] [%u] [%u] [%u] \n",
            kSeedCount, values[0], values[1], values[2], values[3]);
    // With fewer than four values at() throws before the generator has changed.
    setSeeds(values.at(0), values.at(1), values.at(2), values.at(3));
}

void RNG_MarsagliaWrapper::seedWithOffset(const std::vector<int>& /*offsets*/)
{
    VKVR_LOG(LM_ERROR, "%M %I [ RNG_MarsagliaWrapper ] No support for Offset - using random seeds\n");
    seed(createRandomSeeds());
}

double RNG_MarsagliaWrapper::uniform(double a, double b)
{
    return generator_.uniform(a, b);
}

double RNG_MarsagliaWrapper::normal(double mean, double standardDeviation)
{
    return mean + standardDeviation * generator_.standardNormal();
}

void RNG_MarsagliaWrapper::fillStandardNormals(std::span<double> normals)
{
    generator_.fillStandardNormals(normals);
}

bool RNG_MarsagliaWrapper::nextStockSeeds()
{
    takeStockSeeds();
    // There is always a next set, because takeStockSeeds() wraps round.
    return true;
}

void RNG_MarsagliaWrapper::resetStockSeeds()
{
    const std::scoped_lock lock(stockLock);
    VKVR_LOG(LM_DEBUG, "%M %I(%t) resetting stock seed set counter.\n");
    // Affects only sets taken from now on; existing generators keep their state.
    stockSetsTaken = 0;
}

Seeds RNG_MarsagliaWrapper::createRandomSeeds()
{
    const std::uint32_t z = SecureRandomSeed();
    const std::uint32_t w = SecureRandomSeed();
    std::uint32_t jsr = 0;
    // A xorshift register that starts at 0 stays there, so a zero is drawn again.
    while (jsr == 0)
        jsr = SecureRandomSeed();
    // The remainder keeps jcong in the range that setSeeds() accepts without a warning.
    const std::uint32_t jcong = SecureRandomSeed() % Kiss::kJcongLimit;
    VKVR_LOG(LM_DEBUG, "%M %I(%t) [ RandomSeeds ] Creating random seeds: z(%u), w(%u), jsr(%u), jcong(%u)\n",
             z, w, jsr, jcong);
    return {z, w, jsr, jcong};
}

void RNG_MarsagliaWrapper::setSeeds(std::uint32_t z, std::uint32_t w, std::uint32_t jsr, std::uint32_t jcong)
{
    if (jsr == 0)
        VKVR_LOG(LM_WARNING, "%M %I(%t) bad seed: jsr == 0!\n");
    if (jcong >= Kiss::kJcongLimit)
        VKVR_LOG(LM_WARNING, "%M %I(%t) bad seed: jcong == %u! must be < 698769069!\n", jcong);
    VKVR_LOG(LM_DEBUG, "%M %I(%t) seeding Marsaglia with z( %u ), w( %u ), jsr( %u ), jcong( %u )\n", z, w,
             jsr, jcong);
    generator_ = RNG({z, w, jsr, jcong});
}

void RNG_MarsagliaWrapper::takeStockSeeds()
{
    const std::scoped_lock lock(stockLock);
    // With 100 sets, the 101st generator since the last reset gets set 0 again and repeats the
    // numbers of the first.
    if (stockSetsTaken == kStockSeedSets) {
        VKVR_LOG(LM_WARNING, "%M %I(%t) All stock seeds used!  starting again at seed set 0,");
        stockSetsTaken = 0;
    }
    const Kiss& set = StockSeeds()[stockSetsTaken++];
    setSeeds(set.z, set.w, set.jsr, set.jcong);
}

} // namespace vkvr
