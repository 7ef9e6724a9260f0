/*
 * Reads the basis for ranking issuers from its text and attaches a family's stresses to an asset.
 */
#include "components/CompICS.h"

#include "utils/Text.h"
#include "validation/ValidationManager.h"

namespace vkvr {

SelectionBasis CompICSParameter::getSelectionBasis() const
{
    const std::string basis = Normalize(values_.selectionBasis);
    if (basis == "el")
        return SelectionBasis::ExpectedLoss;
    if (basis == "notional")
        return SelectionBasis::Notional;
    if (basis == "lgd")
        return SelectionBasis::LossGivenDefault;
    FileGeneralError("Selection Basis Not Found");
    return SelectionBasis::Unknown;
}

void CompICS::setParameters(const CompICSParameter& parameters)
{
    // Stored by value, so later changes to the caller's object do not reach this asset.
    parameters_ = parameters;
    selected_ = true;
}

} // namespace vkvr
