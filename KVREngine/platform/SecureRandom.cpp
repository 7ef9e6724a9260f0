/*
 * Fetches a seed word with getentropy and logs a failure instead of throwing.
 */
#include "platform/SecureRandom.h"

#include "platform/Log.h"

#include <unistd.h>

namespace vkvr {

std::uint32_t SecureRandomSeed()
{
    std::uint32_t seed = 0;
    if (getentropy(&seed, sizeof seed) != 0) {
        // Saved at once, since later calls may change errno.
        const int error = errno;
        VKVR_LOG(LM_ERROR, "%M %Irand_s call failed: %d.\n", error);
    }
    return seed;
}

} // namespace vkvr
