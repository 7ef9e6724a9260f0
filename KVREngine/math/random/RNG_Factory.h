#pragma once

#include "math/random/RNG_Base.h"
#include "utils/Handle.h"
#include "utils/Singleton.h"

namespace vkvr {

class RNG_Factory : public Singleton<RNG_Factory> {
public:
    /// A new generator of the kind that the run settings name.
    Handle<RNG_Base> create() const;
};

} // namespace vkvr
