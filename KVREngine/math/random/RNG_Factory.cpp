/*
 * Creates the random generator that the simulation configuration asks for and logs which one it
 * is. The setting is read on every call, and each call makes a new object. create() itself calls
 * no seed().
 */
#include "math/random/RNG_Factory.h"

#include "math/random/RNG_LecuyerWrapper.h"
#include "math/random/RNG_MarsagliaWrapper.h"
#include "math/random/RNG_mt19937Wrapper.h"
#include "platform/Log.h"
#include "utils/SimulationConfiguration.h"

namespace vkvr {
namespace {

template <class Generator>
Handle<RNG_Base> Create(const char* announcement)
{
    VKVR_LOG(LM_INFO, announcement);
    return MakeHandle<Generator, RNG_Base>();
}

} // namespace

Handle<RNG_Base> RNG_Factory::create() const
{
    switch (SimulationConfiguration::instance().generatorKind) {
    case GeneratorKind::Marsaglia:
        return Create<RNG_MarsagliaWrapper>("%M %I [ RNG_FACTORY ] Creating Marsaglia RNG\n");
    case GeneratorKind::Lecuyer:
        return Create<RNG_LecuyerWrapper>("%M %I [ RNG_FACTORY ] Creating Lecuyer RNG\n");
    case GeneratorKind::MersenneTwister:
        return Create<RNG_mt19937Wrapper>("%M %I [ RNG_FACTORY ] Creating Boost MT19937 RNG\n");
    }
    // Reached only when the setting matches none of the cases; it gives the Marsaglia kind too,
    // told apart in the log.
    return Create<RNG_MarsagliaWrapper>("%M %I [ RNG_FACTORY ] Creating Default RNG\n");
}

} // namespace vkvr
