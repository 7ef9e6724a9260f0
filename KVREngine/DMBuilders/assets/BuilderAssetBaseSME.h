#pragma once

#include "DMBuilders/assets/BuilderAssetBase.h"

namespace vkvr {

/// A loan to a small or medium enterprise, as a bank's loan tape describes it: by delinquency, internal
/// rating, collateral and repayment terms, several of them in the bank's own codes.
class BuilderAssetBaseSME final : public BuilderAssetBase {
public:
    static inline NameStringPairs uiCountryMap;
    static inline NameStringPairs uiPayFrequencyMap;
    static inline NameStringPairs uiAmoMethodMap;
    static inline NameStringPairs uiLoanInterestBasisMap;
    /// From the bank's internal rating to a one-year default probability.
    static inline NameDoublePairs uiBankIrMap;

    explicit BuilderAssetBaseSME(const AssetInput& input);

    void PreConstructionValidation() override;

private:
    void checkDelinquency();
    void checkOneYearPD();
    void checkRepaymentTerms();

    void makeOwnComponents() override;
    Handle<Recovery> makeRecovery();
    Handle<AmoSchedule> makeAmortisation() const;

    std::string capWord_;
    std::string amortisationMethod_;
    LookupResult<std::string> paymentFrequency_;
    LookupResult<double> interestRate_;
};

} // namespace vkvr
