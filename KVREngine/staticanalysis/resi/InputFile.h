#pragma once

#include "staticanalysis/resi/EngineContract.h"
#include "staticanalysis/resi/EngineFolders.h"
#include "staticanalysis/resi/ResidentialItems.h"

namespace vkvr {

/// The two steps from a lender's name for a location to the engine's.
struct LocationTables {
    /// Keyed by the text as the deal has it.
    const NameStringPairs& lenderLocations;
    /// Keyed by the outcome of the first step, trimmed and lower-cased.
    const NameStringPairs& regions;
};

/// Writes a country's data tape, a row per home and a column per field, into the results folder. Returns its
/// name without the extension. Throws an InputError for a home that lacks a valuation or a balance date.
std::string WriteInputFile(const EngineFolders& folders, std::string_view countryCode,
                           const ResidentialItems& items, const std::vector<InputField>& fields,
                           const LocationTables& locations);

} // namespace vkvr
