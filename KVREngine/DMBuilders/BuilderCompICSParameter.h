/*
 * Turns the concentration settings of one asset family into a CompICSParameter. All keys are read
 * in the constructor, and MakeProduct is the only phase overridden, so a missing key files no
 * message here and a product is made regardless. PortfolioBuilder relies on that when it
 * dereferences the result.
 */
#pragma once

#include "DMBuilders/IBuilder.h"
#include "components/CompICS.h"
#include "xml/ValueReaders.h"

namespace vkvr {

/// A value read from the deal, with the name of its key.
template <class T>
struct BuilderField : LookupResult<T> {
    // The name is kept as a view, so the key must outlive the field; the string literals used
    // below do.
    BuilderField(const ElementIndex& element, std::string_view key)
        : LookupResult<T>(GetElementValue<T>(element, key)), name(key)
    {}

    std::string_view name;
};

/// Reads one child of "ParaICS". A missing stress stresses nothing; any other missing number is 0.
class BuilderCompICSParameter final : public Builder<CompICSParameter> {
public:
    explicit BuilderCompICSParameter(const ElementIndex& element)
        : correlStress_(element, "CorrelStress"), pdStress_(element, "PDStress"),
          rrStress_(element, "RRStress"), minNum_(element, "MinNum"),
          issSizeThreshold_(element, "IssSizeThreshold"), aggNtlThreshold_(element, "AggNtlThreshold"),
          selectBasis_(element, "SelectBasis")
    {}

    void MakeProduct() override
    {
        // A recovery stress of 1.0 is the neutral value, unlike the 0 of the others. Designated
        // initialisers must follow the declaration order of IcsValues, which is why rrStress
        // stands before pdStress.
        product = MakeHandle<CompICSParameter>(IcsValues{.correlStress = correlStress_.value,
                                                         .rrStress = rrStress_.valueOr(1.0),
                                                         .pdStress = pdStress_.value,
                                                         .minNum = minNum_.value,
                                                         .issSizeThreshold = issSizeThreshold_.value,
                                                         .aggNtlThreshold = aggNtlThreshold_.value,
                                                         .selectionBasis = selectBasis_.value});
    }

private:
    BuilderField<double> correlStress_;
    BuilderField<double> pdStress_;
    BuilderField<double> rrStress_;
    BuilderField<int> minNum_;
    BuilderField<double> issSizeThreshold_;
    BuilderField<double> aggNtlThreshold_;
    BuilderField<std::string> selectBasis_;
};

} // namespace vkvr
