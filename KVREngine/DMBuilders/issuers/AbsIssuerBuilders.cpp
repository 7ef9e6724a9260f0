/*
 * Gives an asset-backed issuer the factors that tie it to its subsector, sector, country and year
 * of origination. The subsector is either read from the element or handed in by a subclass, and
 * the later steps treat both alike. Validation also fills in a missing static-pool word, so it
 * must run before the factors are made.
 */
#include "DMBuilders/issuers/AbsIssuerBuilders.h"

#include "DMBuilders/Words.h"
#include "SimCorrelation/factors/AbsFactors.h"
#include "SimCorrelation/factors/CorporateFactors.h"
#include "utils/Text.h"

namespace vkvr {
namespace {

bool IsUsuallyStatic(std::string_view subsector)
{
    return subsector == "cmbs" || subsector == "rmbs" || subsector == "consumer abs static";
}

} // namespace

ABS_IssuerBuilder::ABS_IssuerBuilder(const IssuerInput& input)
    : ABS_IssuerBuilder(input, AssetKind::Abs, ReadWord(input.element, tag::kSubsector))
{}

ABS_IssuerBuilder::ABS_IssuerBuilder(const IssuerInput& input, AssetKind kind,
                                     LookupResult<std::string> subsector)
    : CommonIssuerBuilder(input, kind), subsector_(std::move(subsector)),
      originationYear_(GetElementValue<int>(input.element, "ABSOrigY")),
      staticPool_(ReadWord(input.element, "ABSStatic").value)
{}

void ABS_IssuerBuilder::PreConstructionValidation()
{
    CommonIssuerBuilder::PreConstructionValidation();
    messages.require(subsector_, " ISSUER_SUBSECTOR ");
    messages.require(originationYear_, " ISSUER_ORIGINATIONYEAR ");
    // A stated answer is kept; a blank one is derived from the subsector, so 'rmbs' counts as
    // static and a subsector outside the short list does not. The vintage factor receives the
    // result.
    if (staticPool_.empty())
        staticPool_ = BoolToYesNo(IsUsuallyStatic(subsector_.value));
}

void ABS_IssuerBuilder::makeOwnFactors()
{
    const std::string& subsector = subsector_.value;
    // The sector is that of banking and finance in the corporate family, whatever the subsector or
    // the issuer's own kind.
    make<IndustrySectorFactor>(FactorKind::IndustrySector, AssetKind::Corporate, word::kBankingAndFinance);
    make<GlobalAbsSubsectorFactor>(FactorKind::AbsSubsector, subsector);
    make<GlobalAbsSectorFactor>(FactorKind::AbsSector, subsector);
    make<LocalAbsSubsectorFactor>(FactorKind::LocalAbsSubsector, country.value, subsector);
    make<LocalAbsSectorFactor>(FactorKind::LocalAbsSector, country.value, subsector);
    make<LocalAbsSubsectorVintageFactor>(FactorKind::LocalAbsSubsectorVintage, country.value, subsector,
                                         originationYear_.value, staticPool_);
}

} // namespace vkvr
