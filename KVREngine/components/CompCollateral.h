#pragma once

#include "utils/Dates.h"
#include "utils/Handle.h"
#include "utils/LookupResult.h"
#include "utils/RatingLevels.h"
#include "utils/Validated.h"

#include <optional>

namespace vkvr {

class ElementIndex;

/// What the residential recovery engine expects each item to fetch: by collateral id, then by scenario ("AAA"
/// to "B"). Every portfolio creation replaces it.
inline NameMapStrDouble ResiRecoveryResults;

/// One item that secures an SME loan, and the amount it yields in a default at each rating level.
class CompCollateral final : public Validated {
public:
    /// Market-value declines of commercial property by country, for valuations before 2011 and since.
    static inline NameVecDoublePairs smeMvdsCmclPre2011;
    static inline NameVecDoublePairs smeMvdsCmclPost2010;
    static inline NameStringPairs uiCltTypeMap;

    /// From an "SMECltItem". Throws an InputError for a valuation date that is no date.
    explicit CompCollateral(const ElementIndex& item);

    Handle<CompCollateral> clone() const { return MakeHandle<CompCollateral>(*this); }

    const std::string& getId() const { return id_; }
    double getValue() const { return value_; }

    /// Commercial or residential property on which nobody has a prior charge.
    bool isFirstLienProperty() const;

    /// All 0 for an item that is not valid.
    const LevelVector& getRecoveryAmounts() const { return amounts_; }

private:
    void validate(const ElementIndex& item);
    LevelVector stressedValues();
    LevelVector residentialValues();
    LevelVector valuesAfterHaircut();
    void computeRecoveries();

    std::string id_;
    std::string type_;
    std::string country_;
    double value_;
    double multiplier_;
    double priorCharges_;
    std::optional<double> mortgageInscription_;
    std::optional<Date> valuationDate_;
    LevelVector amounts_{};
};

using CollateralItems = std::vector<Handle<CompCollateral>>;

} // namespace vkvr
