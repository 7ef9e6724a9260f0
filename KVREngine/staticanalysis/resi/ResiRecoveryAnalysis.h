#pragma once

#include "staticanalysis/resi/EngineFolders.h"
#include "staticanalysis/resi/ResidentialItems.h"
#include "utils/TableTypes.h"
#include "xml/Dom.h"

#include <chrono>

namespace vkvr {

/// Has the homes that secure a deal's SME loans valued by the external recovery engine, country by country.
class ResiRecoveryAnalysis {
public:
    static constexpr std::chrono::seconds kEngineTimeout{1000};

    /// Runs the whole analysis with the engine installed under `basePath`, allowing it `timeout` per country.
    /// A country for which the engine or its configuration fails is logged and has no results. Throws for a
    /// home without a covered country or without its dates, and when the results folder cannot be set up.
    ResiRecoveryAnalysis(const std::string& basePath, const Elements& assetElements,
                         std::chrono::milliseconds timeout = kEngineTimeout);

    /// Net sale proceeds by collateral id and rating scenario ("AAA", "AA", "A", "BBB", "BB", "B").
    NameMapStrDouble results;

    static inline NameStringPairs resiLocationCountryMap;
    static inline NameStringPairs resiRegionLocationMap;
    static inline NameStringPairs uiCltTypeMap;
    static inline NameStringPairs uiCltLocationMap;

private:
    void RunCountry(std::string_view countryCode, const ResidentialItems& items);
    void valueItems(std::string_view countryCode, const ResidentialItems& items);
    bool runEngine(std::string_view countryCode, const std::string& modelFolder,
                   const std::string& configurationPath) const;

    EngineFolders folders_;
    std::chrono::milliseconds timeout_;
};

} // namespace vkvr
