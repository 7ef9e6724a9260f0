#pragma once

#include "math/GrowableArray.h"

#include <algorithm>
#include <memory>
#include <span>
#include <unordered_set>

namespace vkvr {

/// One value per month from month 0; the last one holds ever after. It never changes, and copies share their
/// storage, so threads may read the same curve.
class Curve {
public:
    /// There must be at least one value.
    explicit Curve(std::span<const double> values);

    /// The same value in every month.
    static Curve flat(double value) { return Curve(std::span(&value, 1)); }

    const double& operator[](int month) const
    {
        return values_[std::min(static_cast<std::size_t>(month), values_.size() - 1)];
    }
    std::span<const double> values() const { return values_; }

    /// Forgets all but the first `months` values.
    void truncate(std::size_t months) { values_ = values_.first(std::min(months, values_.size())); }

    bool operator==(const Curve& other) const { return std::ranges::equal(values_, other.values_); }

private:
    std::span<const double> values_;
    std::shared_ptr<const GrowableArray<double>> storage_;
};

/// Keeps equal curves once. Thousands of loans have the same rating and term, and the trial loop is fast only
/// while their curves fit in the cache.
class CurvePool {
public:
    Curve share(const Curve& curve) { return *curves_.insert(curve).first; }

private:
    struct Hash {
        std::size_t operator()(const Curve& curve) const;
    };

    std::unordered_set<Curve, Hash> curves_;
};

} // namespace vkvr
