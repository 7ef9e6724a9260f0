#pragma once

#include "datamodel/AssetBase.h"

namespace vkvr {

/// What one issuer owes over all its assets.
struct Obligor {
    int issuerId;
    double notional;
};

/// By issuer id. An issuer with a negative id is left out.
std::vector<Obligor> ObligorsOf(const Assets& assets);

/// The largest first; of two equal ones, that with the lower id.
std::vector<Obligor> RankedObligorsOf(const Assets& assets);

} // namespace vkvr
