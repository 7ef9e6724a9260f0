#pragma once

#include "DMBuilders/IBuilder.h"
#include "datamodel/InnerCdo.h"
#include "xml/ElementIndex.h"

namespace vkvr {

class InnerCdoBuilder final : public Builder<InnerCdo> {
public:
    /// From the "InnerCDO" element at that position, counted from 0.
    InnerCdoBuilder(const ElementIndex& element, int position);

    void PreConstructionValidation() override;

    /// Throws an InputError for a maturity that is no date.
    void MakeProduct() override;
    void PostConstructionValidation() override;

private:
    LookupResult<int> id_;
    LookupResult<double> attachmentPoint_;
    LookupResult<double> detachmentPoint_;
    LookupResult<std::string> maturityDate_;
    int position_;
    std::string subject_;
};

/// How the log names it: by id and position, since an id may be repeated.
std::string DescribeTranche(const InnerCdo& tranche);

} // namespace vkvr
