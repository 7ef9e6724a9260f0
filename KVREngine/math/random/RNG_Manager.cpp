/*
 * Obtains generators from the factory, and counts and logs those it hands out.
 */
#include "math/random/RNG_Manager.h"

#include "math/random/RNG_Factory.h"
#include "platform/Log.h"
#include "utils/SimulationConfiguration.h"

namespace vkvr {

Handle<RNG_Base> RNG_Manager::createRNG()
{
    VKVR_LOG(LM_DEBUG, "%M %I(%t) [ RNG MANAGER ] Creating RNG of type %d\n",
             static_cast<int>(SimulationConfiguration::instance().generatorKind));
    Handle<RNG_Base> generator = RNG_Factory::instance().create();
    ++created_;
    VKVR_LOG(LM_DEBUG, "%M %I(%t) [ RNG MANAGER ] Created %d RNG%s.\n", created_, created_ > 1 ? "s" : "");
    return generator;
}

void RNG_Manager::resetStockSeeds() const
{
    // The temporary generator only gives access to the reset of its kind. It is not counted, and a
    // stock set taken by its constructor is released by the reset that follows.
    RNG_Factory::instance().create()->resetStockSeeds();
}

} // namespace vkvr
