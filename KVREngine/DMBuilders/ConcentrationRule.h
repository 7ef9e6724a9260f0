#pragma once

#include "datamodel/AssetBase.h"

namespace vkvr {

/// The issuers of one family that the concentration stresses fall on, by id.
///
/// If the deal marks any of the assets, their issuers and no others. Otherwise those that reach the size
/// threshold, or, if they are too few, the largest up to the minimum number; of these the smallest are let
/// off again while together they stay within the aggregate threshold. Ties are broken by concentration in
/// `groupedBy`.
Issuers IssuersToStress(const Assets& familyAssets, const CompICSParameter& parameters, FactorKind groupedBy);

} // namespace vkvr
