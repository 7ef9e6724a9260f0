/*
 * Builds corporate and small-business issuers, whose own factors come from one industry word. The
 * corporate builder takes that word as read, while the small-business builder translates lender
 * codes and lets a NACE code override it. The override happens when the factors are made, after
 * validation, so the static tables must be loaded by then.
 */
#include "DMBuilders/issuers/CorporateIssuerBuilders.h"

#include "DMBuilders/Words.h"
#include "platform/Log.h"
#include "staticdata/StaticDataManager.h"

namespace vkvr {

CorporateIssuerBuilder::CorporateIssuerBuilder(const IssuerInput& input)
    : CommonIssuerBuilder(input, AssetKind::Corporate), industry_(ReadWord(input.element, tag::kIndustry))
{}

void CorporateIssuerBuilder::PreConstructionValidation()
{
    CommonIssuerBuilder::PreConstructionValidation();
    messages.require(industry_, " INDUSTRY ");
}

void CorporateIssuerBuilder::makeOwnFactors()
{
    makeIndustryFactors(identity.assetKind, industry_.value);
}

BuilderIssuerSME::BuilderIssuerSME(const IssuerInput& input)
    : CommonIssuerBuilder(input, AssetKind::CorporateSme),
      industry_(ReadWord(input.element, tag::kIndustry, uiIndustryMap)),
      naceCode_(ReadWord(input.element, "SMENace"))
{
    // Replaces the country from the base constructor, which reads the key without the lender's
    // map.
    country = ReadWord(input.element, tag::kCountry, uiCountryMap);
}

void BuilderIssuerSME::PreConstructionValidation()
{
    CommonIssuerBuilder::PreConstructionValidation();
    if (!naceCode_.found())
        messages.require(industry_, " INDUSTRY or NACE Code ");
}

void BuilderIssuerSME::makeOwnFactors()
{
    const NameStringPairs& industries =
        StaticDataManager::instance().GetNameStringPairs(table::kNaceCodeCorpIndustryMap);
    if (naceCode_.found()) {
        // A code found in the table replaces the industry even when one was given; an unknown code
        // is logged and the industry stays as read.
        if (auto byCode = FindStringEntry(naceCode_.value, industries); byCode.found())
            industry_ = std::move(byCode);
        else
            VKVR_LOG(LM_WARNING,
                     "%M %I(%t) Ignored 'SMENace' of %s: NACE_CODE_CORP_INDUSTRY_MAP has no '%s'\n",
                     subject().c_str(), naceCode_.value.c_str());
    }
    makeIndustryFactors(identity.assetKind, industry_.value);
}

} // namespace vkvr
