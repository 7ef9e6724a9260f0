#pragma once

#include "staticanalysis/resi/EngineContract.h"
#include "staticanalysis/resi/EngineFolders.h"
#include "staticanalysis/resi/ResidentialItems.h"

namespace vkvr {

/// Adds the net proceeds of a country's homes to `results`, by item id and scenario, and gives each result
/// file a header line. A value that is no finite number counts as 0, and a line about anything but one of the
/// homes is passed over. The log tells of files, lines and numbers that are missing.
void ReadResults(const EngineFolders& folders, const ResultLayout& layout, const ResidentialItems& items,
                 NameMapStrDouble& results);

} // namespace vkvr
