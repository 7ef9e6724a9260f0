/*
 * Turns the asset elements of a deal into asset objects, one call of build at a time. The asset
 * type, and for structured finance the subsector, picks a pair of builders. The issuer is looked
 * up or built first, because the asset builder takes it as input. Issuers are kept per family, so
 * that assets with the same key share one. The timers add up over the factory's lifetime, which is
 * why logDurations gives full totals only after the last asset.
 */
#include "DMBuilders/AssetFactory.h"

#include "DMBuilders/assets/BuilderAssetBaseCorp.h"
#include "DMBuilders/assets/BuilderAssetBasePF.h"
#include "DMBuilders/assets/BuilderAssetBaseSME.h"
#include "DMBuilders/assets/StructuredFinanceBuilders.h"
#include "DMBuilders/issuers/AbsIssuerBuilders.h"
#include "DMBuilders/issuers/BuilderIssuerPF.h"
#include "DMBuilders/issuers/CorporateIssuerBuilders.h"
#include "utils/InputError.h"
#include "xml/ValueReaders.h"

namespace vkvr {

// Plain function pointers are enough because the lambdas in PairOf capture nothing; its template
// arguments fix the builder types.
struct BuilderPair {
    AssetFamily family;
    std::unique_ptr<CommonIssuerBuilder> (*forIssuer)(const IssuerInput&);
    std::unique_ptr<BuilderAssetBase> (*forAsset)(const AssetInput&, const InnerCdos&);
};

namespace {

template <class IssuerBuilder, class AssetBuilder>
BuilderPair PairOf(AssetFamily family)
{
    const auto forIssuer = [](const IssuerInput& input) -> std::unique_ptr<CommonIssuerBuilder> {
        return std::make_unique<IssuerBuilder>(input);
    };
    const auto forAsset = [](const AssetInput& input,
                             const InnerCdos& tranches) -> std::unique_ptr<BuilderAssetBase> {
        // Only the corporate asset builder takes the inner tranches. The branch not chosen is
        // discarded at compile time, so the other builders need no constructor with a second
        // argument.
        if constexpr (std::is_same_v<AssetBuilder, BuilderAssetBaseCorp>)
            return std::make_unique<AssetBuilder>(input, tranches);
        else
            return std::make_unique<AssetBuilder>(input);
    };
    return {family, forIssuer, forAsset};
}

std::optional<BuilderPair> BuildersFor(const LookupResult<std::string>& type, const ElementIndex& element)
{
    if (IsCorporate(type))
        return PairOf<CorporateIssuerBuilder, BuilderAssetBaseCorp>(AssetFamily::Corporate);
    if (IsPf(type))
        return PairOf<BuilderIssuerPF, BuilderAssetBasePF>(AssetFamily::ProjectFinance);
    if (IsCorpSme(type))
        return PairOf<BuilderIssuerSME, BuilderAssetBaseSME>(AssetFamily::CorporateSme);
    // The subsector is read only past this point, so it has no influence on the other families. An
    // empty result makes build skip the asset.
    if (!IsStructuredFinance(type))
        return std::nullopt;

    const auto subsector = GetElementValue<std::string>(element, tag::kSubsector);
    if (IsReits(subsector))
        return PairOf<ABS_IssuerBuilder, BuilderAssetBaseREIT>(AssetFamily::StructuredFinance);
    if (IsCrel(subsector))
        return PairOf<CREL_IssuerBuilder, BuilderAssetBaseCREL>(AssetFamily::StructuredFinance);
    // Any subsector that neither test accepts ends up here; unlike an unknown type, it does not
    // make build skip the asset.
    return PairOf<ABS_IssuerBuilder, BuilderAssetBaseABS>(AssetFamily::StructuredFinance);
}

std::string DescribeAsset(const ElementIndex& element, int position)
{
    return DescribeInput("asset", GetElementValue<std::string>(element, tag::kAssetId).value, tag::kAsset,
                         position);
}

} // namespace

Handle<AssetBase> AssetFactory::build(const ElementIndex& element, int position, const InnerCdos& tranches)
{
    const auto type = GetElementValue<std::string>(element, tag::kAssetType);
    const std::optional<BuilderPair> builders = BuildersFor(type, element);
    if (!builders) {
        VKVR_LOG(LM_WARNING, "%M %I(%t) Skipped %s: its AType '%s' is unknown\n",
                 DescribeAsset(element, position).c_str(), type.value.c_str());
        return Handle<AssetBase>();
    }
    // The issuer is made inside the try as well, so a failure in either builder is rethrown with
    // the asset's name in front.
    try {
        return assetOf({element, {position}, issuerOf(element, position, *builders)}, tranches, *builders);
    } catch (const std::exception& failure) {
        throw InputError(DescribeAsset(element, position) + ": " + failure.what());
    }
}

Handle<Issuer> AssetFactory::issuerOf(const ElementIndex& element, int position, const BuilderPair& builders)
{
    const std::string key = GetElementValue<std::string>(element, tag::kIssuerId).value;
    // The family is part of the key, so one id used in two families gives two issuers. try_emplace
    // stores an empty handle first; later assets find isNew false and get whatever the first
    // attempt left.
    const auto [entry, isNew] = issuers_[builders.family].try_emplace(key);
    if (isNew) {
        // Numbers run on across families and are used up even by a rejected issuer: if the second
        // of three is rejected, the third still gets id 2.
        const IssuerInput input{.id = {issuerCount_++},
                                .element = element.single("Issuer"),
                                .subject = DescribeInput("issuer", key, tag::kAsset, position)};
        const auto builder = Timed(seconds_.issuerBuilders, [&] { return builders.forIssuer(input); });
        entry->second = Timed(seconds_.issuers, [&] { return issuerManager_.BuildProduct(*builder); });
    }
    return entry->second;
}

Handle<AssetBase> AssetFactory::assetOf(const AssetInput& input, const InnerCdos& tranches,
                                        const BuilderPair& builders)
{
    const auto builder = Timed(seconds_.assetBuilders, [&] { return builders.forAsset(input, tranches); });
    const Handle<AssetBase> asset =
        Timed(seconds_.assets, [&] { return assetManager_.BuildProduct(*builder); });
    // Read after BuildProduct, since the components are made, and timed, in the phases it runs.
    seconds_.components += builder->componentTimers();
    return asset;
}

void AssetFactory::logDurations() const
{
    LogDuration("%M %I TIMECHECK Creating the asset Builder : %f\n", seconds_.assetBuilders);
    LogDuration("%M %I TIMECHECK Creating the asset : %f\n", seconds_.assets);
    LogDuration("%M %I TIMECHECK Creating the issuer Builder : %f\n", seconds_.issuerBuilders);
    LogDuration("%M %I TIMECHECK Creating the issuer : %f\n", seconds_.issuers);
    LogDuration("%M %I TIMECHECK Creating Component Rating : %f\n", seconds_.components.rating);
    LogDuration("%M %I TIMECHECK Creating Component Recovery : %f\n", seconds_.components.recovery);
    LogDuration("%M %I TIMECHECK Creating Component DefaultProbability : %f\n",
                seconds_.components.defaultProbability);
    LogDuration("%M %I TIMECHECK Creating Component AmoSchedule : %f\n", seconds_.components.amortisation);
}

} // namespace vkvr
