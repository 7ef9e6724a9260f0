#pragma once

#include "SimComponents/SimulationComponent.h"
#include "SimCorrelation/Correlation.h"
#include "utils/SimulationConfiguration.h"

namespace vkvr {

/// Decides, trial by trial, which assets of one task's portfolio default, and when.
class alignas(kCacheLine) DefaultMetric : public TrialDefaults {
public:
    /// Plays one trial.
    virtual void DetermineRatings(int period) = 0;

    std::string describe() const { return " }"; }
};

/// One latent value per issuer decides the whole life of its assets: an asset defaults when the value lies
/// below its threshold, and the lower the sooner. A project also goes down with the sovereign of its country.
class SinglePeriodDefaultMetric final : public DefaultMetric {
public:
    /// The portfolio must outlive the metric. The correlation draws for its issuers, in their order.
    SinglePeriodDefaultMetric(const PortfolioInternal& portfolio, const Handle<Correlation>& correlation);

    void DetermineRatings(int period) override;

    std::span<const AssetInternal* const> defaultedAssets() const override;
    std::size_t defaultCount() const override { return defaultedCount_; }
    DefaultedAmounts defaultedAmounts() const override { return amounts_; }

private:
    using Latent = std::span<const double>;

    /// Positions in the portfolio.
    struct SovereignLink {
        std::uint32_t project;
        std::uint32_t sovereign;
    };

    void linkProjectsToSovereigns();

    /// The latent value of the asset's issuer.
    double drawOf(std::size_t asset, Latent latent) const
    {
        if (ownIssuers_)
            return latent[asset];
        return latent[issuerIndex_[asset]];
    }
    bool defaultsOnItsOwn(std::size_t asset, Latent latent) const
    {
        return drawOf(asset, latent) < threshold_[asset];
    }
    int ownDefaultMonth(std::size_t asset, Latent latent) const;

    void findOwnDefaults(Latent latent);
    std::size_t findOwnDefaultsFourAtATime(Latent latent, std::size_t& count);
    std::span<const std::uint32_t> selectDefaultsToRecord();
    void recordOwnDefaults(Latent latent);
    void findMonths(std::span<const std::uint32_t> batch, std::span<const std::uint32_t> next, Latent latent,
                    std::span<int> months);
    void writeRecords(std::span<const std::uint32_t> batch, std::span<const int> months);
    void sumLosses(std::span<const std::uint32_t> batch, std::span<const int> months);
    void writeListedRecords() const;
    void addSovereignLinkedDefaults(Latent latent);

    Handle<Correlation> correlation_;

    // One entry per asset.
    std::vector<AssetInternal*> assets_;
    /// The blocks that every thread reads, so that a search is asked for without a look at the asset first.
    std::vector<const AssetDefaultTerms*> defaultTerms_;
    std::vector<std::uint32_t> issuerIndex_;
    std::vector<double> threshold_;
    std::vector<std::uint8_t> needsDraw_;
    /// As in a pool of loans to as many firms: asset i has issuer i, so that the draws lie side by side as
    /// the thresholds do.
    bool ownIssuers_ = false;
    /// As for a pool of amortising loans: then the defaults to record are all those found.
    bool everyDefaultNeedsDraw_ = false;
    /// As for such a pool that no tranche holds: a default then changes its own record alone, and the sums
    /// need only the shared terms. The records wait until a statistic lists the defaulted assets, and most
    /// never do.
    bool recordsWhenListed_ = false;

    std::vector<SovereignLink> links_;

    /// The current trial's draws, for the records written when the defaulted are listed.
    Latent latent_;
    // The current trial: the first defaultedCount_ entries of each.
    UnsharedVector<std::uint32_t> defaultedIndex_;
    std::size_t defaultedCount_ = 0;
    /// Listed when first asked for in a trial: most statistics need only the count and the amounts.
    mutable UnsharedVector<const AssetInternal*> defaulted_;
    mutable bool listed_ = false;
    /// Room for those of the defaulted whose record depends on the draw.
    UnsharedVector<std::uint32_t> toRecord_;
    /// When every default of the trial is recorded in the batches and no link changes a record later, the
    /// amounts are summed batch by batch as the records are written, or as they would be, in the same order.
    bool sumsWhileRecording_ = false;
    DefaultedAmounts amounts_;
    /// Where the months of one batch lie.
    UnsharedVector<DefaultMonthStretch> stretches_;
    /// The months of the defaults to record, in their order; when the records wait, those of all defaults.
    UnsharedVector<int> months_;
};

/// Files an error and throws for a correlation model that does not exist.
Handle<DefaultMetric> CreateSinglePeriodDefaultMetric(CorrelationKind model,
                                                      const PortfolioInternal& portfolio);

} // namespace vkvr
