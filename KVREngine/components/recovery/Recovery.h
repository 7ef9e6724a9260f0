#pragma once

#include "components/CompCollateral.h"
#include "components/LevelRow.h"

#include <optional>

namespace vkvr {

enum class RecoveryMode { Tables = 1, Estimate = 2, AssetSpecific = 4 };

struct RecoveryInputs {
    RecoveryMode mode = RecoveryMode::Tables;
    DoubleVector assetSpecificRates{};
    std::string seniority{};
    std::string country{};
    double multiplier = 1.0;
    /// A fraction of par.
    double estimate = 0.0;
    /// Only a project can lose money through its sovereign's default.
    bool exposedToSovereign = false;
};

/// The share of the exposure that comes back after a default, at each rating level.
class Recovery : public Validated {
public:
    static inline NameVecDoublePairs ratingRecoveryRates;
    static inline NameVecDoublePairs corporateRecoveryRates;

    virtual ~Recovery() = default;
    virtual Handle<Recovery> clone() const = 0;

    /// Null unless the asset is an SME loan.
    virtual const CollateralItems* getCollateralItems() const { return nullptr; }

    /// Within [0, 1]; all 0 when the component is not valid.
    const LevelVector& getRates() const { return rates_; }
    double getRecoveryForRating(std::string_view rating) const;
    double getLastRecovery() const { return rates_.back(); }
    double rateAtBB() const { return rates_[rating::kBB]; }

    /// After a default of the country; all 0 unless the asset is exposed to that.
    const LevelVector& getSovereignRates() const { return sovereignRates_; }

    RecoveryMode getMode() const { return inputs_.mode; }
    const std::string& getSeniority() const { return inputs_.seniority; }

    /// The one rate that the asset is quoted at, if it has one: its estimate, or else the "bb" rate that the
    /// tables give to its seniority in any country.
    std::optional<double> getQuotedRate() const;

protected:
    /// Runs the checks that all assets share. The derived constructor adds its own and ends with
    /// computeRates.
    explicit Recovery(RecoveryInputs inputs);

    void computeRates();

    /// The rates of RecoveryMode::Tables, with the multiplier applied.
    virtual LevelVector tableRates() = 0;

    const RecoveryInputs& inputs() const { return inputs_; }
    LevelVector scaled(LevelVector rates) const;

    /// The country, a blank and the text: how rows are keyed.
    std::string countryKey(std::string_view text) const;
    static LevelRow ratingRow(std::string key);
    static LevelRow corporateRow(std::string key);

    /// The row's values; zeros, with an error, when it is missing or short.
    LevelVector require(const LevelRow& row);

private:
    void validate();
    LevelVector ratesOfMode();
    LevelVector estimateRates();

    RecoveryInputs inputs_;
    std::optional<double> fixedRate_;
    LevelVector rates_{};
    LevelVector sovereignRates_{};
};

} // namespace vkvr
