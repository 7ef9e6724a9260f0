#pragma once

#include "math/GrowableArray.h"

#include <algorithm>
#include <memory>
#include <set>
#include <span>

namespace vkvr {

/// One value per month from month 0; the last one holds ever after. It never changes, and copies share their
/// storage, so threads may read the same curve.
class Curve {
public:
    /// There must be at least one value.
    explicit Curve(std::span<const double> values);

    /// The same value in every month.
    static Curve flat(double value) { return Curve(std::span(&value, 1)); }

    /// A copy in trial memory, beginning on a cache line: for the curves that every trial reads.
    Curve inTrialMemory() const;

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
    std::shared_ptr<const void> storage_;
};

/// Keeps equal curves once, and a curve that is the beginning of another as part of that one. Thousands of
/// loans have the same default probabilities and differ only in their term, and the trial loop is fast only
/// while their curves fit in the cache. The curves it keeps are in trial memory.
class CurvePool {
public:
    /// An equal curve, in shared storage where there is any.
    Curve share(const Curve& curve);

private:
    /// As in a dictionary, a curve comes directly before those that begin with it.
    struct DictionaryOrder {
        bool operator()(const Curve& left, const Curve& right) const;
    };

    /// None is the beginning of another.
    std::set<Curve, DictionaryOrder> curves_;
};

} // namespace vkvr
