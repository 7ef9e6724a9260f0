#pragma once

#include "platform/CacheLine.h"
#include "utils/Numbers.h"
#include "utils/TableTypes.h"

#include <cmath>
#include <cstdint>

namespace vkvr {

/// The distribution of the values seen so far.
class EmpiricalDistribution {
public:
    virtual ~EmpiricalDistribution() = default;

    virtual void add(double value) = 0;

    /// Throws std::bad_cast for a distribution of another class.
    virtual EmpiricalDistribution& merge(const EmpiricalDistribution& other) = 0;

    virtual DoubleVector bucketCounts() const = 0;
    virtual double mean() const = 0;
    virtual double quantile(double probability) const = 0;
    virtual double min() const = 0;
    virtual double max() const = 0;
    virtual int count() const = 0;
};

/// A histogram of rates, in buckets centred on 0, 0.0001, ..., 1.
class SimulationStatDistribution final : public EmpiricalDistribution {
public:
    /// Buckets per unit; there is one bucket more than this.
    static constexpr int kResolution = 10'000;

    /// A negative rate counts as 0. One above 1 goes into the last bucket, and into the mean as it is. Throws
    /// std::range_error for nan and inf.
    void add(double value) override
    {
        if (!std::isfinite(value)) [[unlikely]]
            refuseNonFinite();
        const double rate = PositivePart(value);
        sum_ += rate;
        minimum_ = std::min(minimum_, rate);
        maximum_ = std::max(maximum_, rate);
        ++count_;
        const auto bucket = static_cast<int>(kResolution * std::min(rate, 1.0) + 0.5); // NOLINT(*-roundings)
        ++counts_[static_cast<std::size_t>(bucket)];
    }

    SimulationStatDistribution& merge(const EmpiricalDistribution& other) override;

    DoubleVector bucketCounts() const override { return {counts_.begin(), counts_.end()}; }

    /// 0, with a warning, when there is no value.
    double mean() const override;

    /// On the safe side: one bucket above that of the value which has this rank. 0 with fewer than two
    /// values.
    double quantile(double probability) const override;

    double min() const override { return minimum_; }
    double max() const override { return maximum_; }
    int count() const override { return count_; }
    int bucketCount() const { return kResolution; }

    bool operator==(const SimulationStatDistribution& other) const;

private:
    [[noreturn]] static void refuseNonFinite();

    UnsharedVector<std::int32_t> counts_ = UnsharedVector<std::int32_t>(kResolution + 1);
    double minimum_ = 1.0;
    double maximum_ = 0.0;
    double sum_ = 0.0;
    int count_ = 0;
};

} // namespace vkvr
