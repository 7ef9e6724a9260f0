#pragma once

#include "utils/TableTypes.h"
#include "xml/Dom.h"

namespace vkvr {

/// A home that secures a loan.
struct ResidentialItem {
    /// Counts the collateral items of all SME loans from 1, homes or not. The engine knows a home by it.
    int number = 0;
    std::string id;
    std::string assetId;
    /// The par value of the loan.
    double parValue = 0.0;
    const DOMElement* element = nullptr;

    /// For messages: the item and its asset, each by its id.
    std::string describe() const;
};

/// In ascending number.
using ResidentialItems = std::vector<ResidentialItem>;

/// The homes of a deal by the engine's country code. Each is given its loan's balance date, in place of any
/// it had. Throws an InputError for a home in a country that the engine does not cover.
NameMap<ResidentialItems> IdentifyResidentialItems(const Elements& assetElements,
                                                   const NameStringPairs& collateralTypes);

} // namespace vkvr
