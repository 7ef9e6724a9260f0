#pragma once

#include "SimComponents/DefaultedAmounts.h"
#include "SimComponents/SimulationComponentResult.h"
#include "datamodel/PortfolioInternal.h"
#include "platform/CacheLine.h"

#include <span>

namespace vkvr {

/// What the statistics may know of the current trial.
class TrialDefaults {
public:
    virtual ~TrialDefaults() = default;

    /// Each once, in the portfolio's order, with the record of its default. Valid until the next trial.
    virtual std::span<const AssetInternal* const> defaultedAssets() const = 0;
    /// How many there are, which a source may know without listing them.
    virtual std::size_t defaultCount() const { return defaultedAssets().size(); }
    /// Their sums, as SumOfDefaults forms them. A source that sums them as it records the defaults returns
    /// its own, which are the same to the last bit.
    virtual DefaultedAmounts defaultedAmounts() const { return SumOfDefaults(defaultedAssets()); }
};

/// One statistic of one task. It watches the trials through the hooks, declared here in the order in which
/// they run; trials count from 0 within the task.
class alignas(kCacheLine) SimulationComponent {
public:
    /// Both must outlive the component.
    SimulationComponent(const PortfolioInternal& portfolio, const TrialDefaults& metric)
        : portfolio_(portfolio), metric_(metric)
    {}
    virtual ~SimulationComponent() = default;
    SimulationComponent(const SimulationComponent&) = delete;
    SimulationComponent& operator=(const SimulationComponent&) = delete;

    virtual void preSimulation() {}
    virtual void preTrial(int /*trial*/) {}
    virtual void prePeriod(int /*trial*/, int /*period*/) {}
    // Here the trial's defaults are decided.
    virtual void postPeriod(int /*trial*/, int /*period*/) {}
    virtual void postTrial(int /*trial*/) {}
    virtual void postSimulation() {}

    /// What the trials so far have shown. The result refers to nothing of the task.
    virtual Handle<SimulationComponentResult> accumulate() const = 0;

    /// Forgets the trials so far.
    virtual void reset() {}

protected:
    const PortfolioInternal& portfolio() const { return portfolio_; }
    std::span<const AssetInternal* const> defaultedAssets() const { return metric_.defaultedAssets(); }
    std::size_t defaultCount() const { return metric_.defaultCount(); }
    DefaultedAmounts defaultedAmounts() const { return metric_.defaultedAmounts(); }

private:
    const PortfolioInternal& portfolio_;
    const TrialDefaults& metric_;
};

} // namespace vkvr
