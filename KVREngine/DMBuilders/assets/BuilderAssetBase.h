#pragma once

#include "DMBuilders/IBuilder.h"
#include "datamodel/AssetBase.h"
#include "xml/ElementIndex.h"

namespace vkvr {

struct AssetInput {
    /// The "Asst" element. It must outlive the builder.
    const ElementIndex& element;
    /// Among the deal's assets, from 0.
    LookupResult<int> position;
    /// Empty when the issuer was rejected.
    Handle<Issuer> issuer;
};

/// Seconds spent on each component. Only the SME builder measures them.
struct ComponentTimers {
    double rating = 0.0;
    double recovery = 0.0;
    double defaultProbability = 0.0;
    double amortisation = 0.0;

    ComponentTimers& operator+=(const ComponentTimers& other);
};

/// The keys and components that every asset has. A date that is no date throws an InputError.
class BuilderAssetBase : public Builder<AssetBase> {
public:
    void PreConstructionValidation() override;
    void MakeComponents() final;
    void ValidateComponents() override;
    void MakeProduct() final;

    /// Files all messages.
    void PostConstructionValidation() final;

    const ComponentTimers& componentTimers() const { return timers; }

protected:
    BuilderAssetBase(const AssetInput& input, AssetKind kind, RatingsMode mode);

    /// Sets the ratings, the recovery, the default probability and the amortisation, at least. Called only
    /// while there is no message.
    virtual void makeOwnComponents() = 0;

    void readAgencyRatings();
    void requireSeniority();

    /// Ratings, default probability and amortisation, as every asset but an SME loan has them.
    void makeRatedComponents();

    /// The stress component of an asset that the deal itself may mark.
    void makeMarkableIcs();
    ScheduleDates scheduleDates() const;

    const ElementIndex& element;
    AssetParts parts;
    LookupResult<std::string> country;
    RatingInputs ratingInputs;
    RecoveryInputs recoveryInputs;
    CompPDMltp::Flags multiplierFlags{};
    InputProfile amortisationProfile;
    ComponentTimers timers;

private:
    void readRecoveryInputs();
    void logInvalidCollateral() const;

    LookupResult<std::string> id_;
    LookupResult<int> position_;
    LookupResult<double> notional_;
    LookupResult<std::string> maturityDate_;
    Date balanceDate_;
};

} // namespace vkvr
