#pragma once

#include "datamodel/AssetBase.h"
#include "xml/Dom.h"

namespace vkvr {

/// Ends each asset's element with an "AOstr", a line of what was derived for it, and marks its input as
/// accepted. `assetElements` are all those of the deal; none keeps the record of an earlier run, even if no
/// asset was built from it.
void WriteAssetRecords(const Assets& assets, const Elements& assetElements);

} // namespace vkvr
