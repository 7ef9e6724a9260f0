#include "simulation/DefaultMetric.h"

#include "SimCorrelation/FactorModelCorrelation.h"
#include "utils/InputError.h"
#include "utils/LookupResult.h"
#include "validation/ValidationManager.h"

#include <cstring>
#include <emmintrin.h>

namespace vkvr {
namespace {

/// Defaults whose months are searched side by side: enough to hide the waits, and few enough to stay in the
/// cache.
constexpr std::size_t kBatchSize = 128;

/// The defaulted among four assets, by the pattern of four bits that their comparisons give.
struct DefaultedOfFour {
    std::array<std::uint32_t, 4> positions{};
    std::size_t count = 0;
};

constexpr std::array<DefaultedOfFour, 16> kDefaultedOfFour = [] {
    std::array<DefaultedOfFour, 16> defaulted{};
    for (unsigned pattern = 0; pattern < defaulted.size(); ++pattern)
        for (unsigned bit = 0; bit < 4; ++bit)
            if ((pattern >> bit & 1) != 0)
                defaulted[pattern].positions[defaulted[pattern].count++] = bit;
    return defaulted;
}();

/// Whether entry i is i throughout.
bool IsIdentity(std::span<const std::uint32_t> positions)
{
    for (std::size_t at = 0; at < positions.size(); ++at)
        if (positions[at] != at)
            return false;
    return true;
}

std::span<const std::uint32_t> FirstBatchOf(std::span<const std::uint32_t> assets)
{
    return assets.first(std::min(kBatchSize, assets.size()));
}

Handle<Correlation> CreateCorrelation(CorrelationKind model, const Issuers& issuers)
{
    if (model != CorrelationKind::FactorModel) {
        FileGeneralError("Failed to obtain valid correlation");
        throw InputError("the run settings name an unknown correlation model");
    }
    std::vector<CorrelatedIssuer> correlated;
    correlated.reserve(issuers.size());
    for (const auto& issuer : issuers)
        correlated.push_back({issuer->getName(), issuer->getFactors()});
    return MakeHandle<FactorModelCorrelation, Correlation>(correlated);
}

} // namespace

Handle<DefaultMetric> CreateSinglePeriodDefaultMetric(CorrelationKind model,
                                                      const PortfolioInternal& portfolio)
{
    return MakeHandle<SinglePeriodDefaultMetric, DefaultMetric>(
        portfolio, CreateCorrelation(model, portfolio.issuers()));
}

SinglePeriodDefaultMetric::SinglePeriodDefaultMetric(const PortfolioInternal& portfolio,
                                                     const Handle<Correlation>& correlation)
    : correlation_(correlation), defaultedIndex_(portfolio.assets().size()),
      defaulted_(portfolio.assets().size()), toRecord_(portfolio.assets().size()), stretches_(kBatchSize),
      months_(portfolio.assets().size())
{
    for (const auto& asset : portfolio.assets()) {
        assets_.push_back(asset.get());
        defaultTerms_.push_back(&asset->defaultTerms());
        issuerIndex_.push_back(
            static_cast<std::uint32_t>(portfolio.issuerIndex(asset->getIssuer()->getId())));
        threshold_.push_back(asset->thresholdAtTerm());
        needsDraw_.push_back(asset->needsDefaultDraw() ? 1 : 0);
    }
    everyDefaultNeedsDraw_ = std::ranges::all_of(needsDraw_, [](std::uint8_t needs) { return needs != 0; });
    ownIssuers_ = IsIdentity(issuerIndex_);
    linkProjectsToSovereigns();
    recordsWhenListed_ = everyDefaultNeedsDraw_ && links_.empty() &&
                         std::ranges::all_of(assets_, &AssetInternal::recordsOnlyItsOwnLosses);
}

/// The first companion of a country stands for its sovereign.
void SinglePeriodDefaultMetric::linkProjectsToSovereigns()
{
    NameMap<std::uint32_t> sovereigns;
    for (std::uint32_t index = 0; index < assets_.size(); ++index)
        if (assets_[index]->getKind() == AssetKind::SovereignCompanion)
            sovereigns.try_emplace(assets_[index]->getIssuer()->getCountry(), index);

    for (std::uint32_t index = 0; index < assets_.size(); ++index) {
        if (AssetTypeToInterface(assets_[index]->getKind()) != AssetFamily::ProjectFinance)
            continue;
        const std::uint32_t* sovereign = FindEntry(sovereigns, assets_[index]->getIssuer()->getCountry());
        if (sovereign != nullptr && *sovereign != index)
            links_.push_back({.project = index, .sovereign = *sovereign});
    }
}

void SinglePeriodDefaultMetric::DetermineRatings(int /*period*/)
{
    latent_ = correlation_->draw();
    findOwnDefaults(latent_);
    amounts_ = {};
    recordOwnDefaults(latent_);
    addSovereignLinkedDefaults(latent_);
    listed_ = false;
    if (!sumsWhileRecording_)
        amounts_ = SumOfDefaults(defaultedAssets());
}

std::span<const AssetInternal* const> SinglePeriodDefaultMetric::defaultedAssets() const
{
    if (!listed_) {
        for (std::size_t position = 0; position < defaultedCount_; ++position)
            defaulted_[position] = assets_[defaultedIndex_[position]];
        listed_ = true;
        if (recordsWhenListed_)
            writeListedRecords();
    }
    return {defaulted_.data(), defaultedCount_};
}

/// No processor can predict who defaults, so there is no branch: every asset is written down, and the next
/// overwrites it unless it has defaulted.
void SinglePeriodDefaultMetric::findOwnDefaults(Latent latent)
{
    std::size_t count = 0;
    std::size_t asset = ownIssuers_ ? findOwnDefaultsFourAtATime(latent, count) : 0;
    for (; asset < assets_.size(); ++asset) {
        defaultedIndex_[count] = static_cast<std::uint32_t>(asset);
        count += defaultsOnItsOwn(asset, latent) ? 1 : 0;
    }
    defaultedCount_ = count;
}

/// Four assets at a time, in two comparisons of two, whose pattern tells where among the four the defaulted
/// are; their positions are written at once, and as above the next four overwrite those that did not
/// default. Returns the first asset left for the loop above.
std::size_t SinglePeriodDefaultMetric::findOwnDefaultsFourAtATime(Latent latent, std::size_t& count)
{
    using Positions = std::uint32_t __attribute__((vector_size(4 * sizeof(std::uint32_t))));
    const double* const draws = latent.data();
    const double* const thresholds = threshold_.data();
    std::uint32_t* const found = defaultedIndex_.data();
    std::size_t asset = 0;
    for (; asset + 4 <= assets_.size(); asset += 4) {
        const auto below = [&](std::size_t first) {
            return _mm_movemask_pd(
                _mm_cmplt_pd(_mm_loadu_pd(draws + first), _mm_loadu_pd(thresholds + first)));
        };
        const auto pattern = static_cast<unsigned>(below(asset) | below(asset + 2) << 2);
        Positions positions;
        std::memcpy(&positions, &kDefaultedOfFour[pattern].positions, sizeof(positions));
        positions += static_cast<std::uint32_t>(asset);
        std::memcpy(found + count, &positions, sizeof(positions));
        count += kDefaultedOfFour[pattern].count;
    }
    return asset;
}

std::span<const std::uint32_t> SinglePeriodDefaultMetric::selectDefaultsToRecord()
{
    if (everyDefaultNeedsDraw_)
        return std::span(defaultedIndex_).first(defaultedCount_);
    std::size_t count = 0;
    for (const std::uint32_t asset : std::span(defaultedIndex_).first(defaultedCount_)) {
        toRecord_[count] = asset;
        count += needsDraw_[asset];
    }
    return std::span(toRecord_).first(count);
}

void SinglePeriodDefaultMetric::recordOwnDefaults(Latent latent)
{
    const std::span<const std::uint32_t> toRecord = selectDefaultsToRecord();
    sumsWhileRecording_ = links_.empty() && toRecord.size() == defaultedCount_;
    for (std::size_t first = 0; first < toRecord.size(); first += kBatchSize) {
        const auto batch = FirstBatchOf(toRecord.subspan(first));
        const auto months = std::span(months_).subspan(first, batch.size());
        findMonths(batch, FirstBatchOf(toRecord.subspan(first + batch.size())), latent, months);
        if (recordsWhenListed_)
            sumLosses(batch, months);
        else
            writeRecords(batch, months);
    }
}

/// Each step waits for memory that the step before asks for, so each goes through the whole batch in turn;
/// the first also asks for the next batch's terms, and for its records when they are written now.
void SinglePeriodDefaultMetric::findMonths(std::span<const std::uint32_t> batch,
                                           std::span<const std::uint32_t> next, Latent latent,
                                           std::span<int> months)
{
    for (std::size_t at = 0; at < batch.size(); ++at) {
        if (at < next.size()) {
            defaultTerms_[next[at]]->prefetch();
            if (!recordsWhenListed_)
                assets_[next[at]]->prefetchRecord();
        }
        stretches_[at] = defaultTerms_[batch[at]]->monthSearch.stretchOf(drawOf(batch[at], latent));
        PrefetchStretch(stretches_[at]);
    }
    for (std::size_t at = 0; at < batch.size(); ++at) {
        months[at] = DefaultMonthSearch::MonthIn(stretches_[at]);
        Prefetch(defaultTerms_[batch[at]]->outstandingIn(months[at]));
    }
}

/// When the amounts are summed here, the batch's records are added once all are written, while they and
/// their severities are at hand. A record may need a call, which would push the sums out of the registers.
void SinglePeriodDefaultMetric::writeRecords(std::span<const std::uint32_t> batch,
                                             std::span<const int> months)
{
    for (std::size_t at = 0; at < batch.size(); ++at)
        assets_[batch[at]]->applyDefault(months[at], stretches_[at].draw);
    if (!sumsWhileRecording_)
        return;
    // A local copy, which the compiler need not write back after each record.
    DefaultedAmounts sums = amounts_;
    for (const std::uint32_t asset : batch)
        sums.add(*assets_[asset]);
    amounts_ = sums;
}

/// What the records would add, from the shared terms alone: the same amounts, in the same order.
void SinglePeriodDefaultMetric::sumLosses(std::span<const std::uint32_t> batch, std::span<const int> months)
{
    DefaultedAmounts sums = amounts_;
    for (std::size_t at = 0; at < batch.size(); ++at) {
        const AssetDefaultTerms& terms = *defaultTerms_[batch[at]];
        sums.add(terms, terms.notionalIn(months[at]));
    }
    amounts_ = sums;
}

/// The records that waited: every default of the trial was recorded in the batches, so each month lies at
/// the default's own position.
void SinglePeriodDefaultMetric::writeListedRecords() const
{
    for (std::size_t position = 0; position < defaultedCount_; ++position) {
        const std::uint32_t asset = defaultedIndex_[position];
        assets_[asset]->applyDefault(months_[position], drawOf(asset, latent_));
    }
}

int SinglePeriodDefaultMetric::ownDefaultMonth(std::size_t asset, Latent latent) const
{
    return defaultsOnItsOwn(asset, latent) ? assets_[asset]->defaultPeriod() : kNoDefaultMonth;
}

void SinglePeriodDefaultMetric::addSovereignLinkedDefaults(Latent latent)
{
    const std::size_t ownDefaults = defaultedCount_;
    for (const auto [project, sovereign] : links_) {
        const int sovereignMonth = ownDefaultMonth(sovereign, latent);
        if (sovereignMonth > assets_[project]->getSimulationTerm())
            continue;
        const int ownMonth = ownDefaultMonth(project, latent);
        assets_[project]->applySovereignDefault(sovereignMonth, ownMonth);
        if (ownMonth == kNoDefaultMonth)
            defaultedIndex_[defaultedCount_++] = project;
    }
    if (defaultedCount_ > ownDefaults)
        std::ranges::sort(std::span(defaultedIndex_).first(defaultedCount_));
}

} // namespace vkvr
