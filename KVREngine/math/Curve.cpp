/*
 * Stores month-by-month values behind a span plus a shared owner, and pools curves so that equal
 * ones and beginnings share memory. The pool compares raw bytes, so 0.0 and -0.0 count as
 * different.
 */
#include "math/Curve.h"

#include "platform/CacheLine.h"
#include "platform/TrialMemory.h"

#include <stdexcept>
#include <string_view>

namespace vkvr {
namespace {

/// Bytes have a strict order, which numbers with nan among them lack.
std::string_view BytesOf(const Curve& curve)
{
    return {reinterpret_cast<const char*>(curve.values().data()), curve.values().size_bytes()};
}

bool BeginsWith(const Curve& curve, const Curve& beginning)
{
    return BytesOf(curve).starts_with(BytesOf(beginning));
}

} // namespace

Curve::Curve(std::span<const double> values)
{
    if (values.empty())
        throw std::invalid_argument("a curve needs at least one value");
    auto storage = std::make_shared<GrowableArray<double>>(values.size());
    std::ranges::copy(values, storage->data());
    values_ = {storage->data(), values.size()};
    storage_ = std::move(storage);
}

Curve Curve::inTrialMemory() const
{
    auto* values = static_cast<double*>(AllocateTrialMemory(values_.size_bytes(), kCacheLine));
    std::ranges::copy(values_, values);
    Curve copy = *this;
    copy.values_ = {values, values_.size()};
    copy.storage_ = std::shared_ptr<const void>(values, FreeTrialMemory);
    return copy;
}

// Bytewise order puts any stored beginning of the curve directly before its place, and any
// extension directly at it, so checking two neighbours is enough. With {1, 2} stored, {1, 2, 3}
// replaces it; a later {1, 2} gets the first two values of the longer one.
Curve CurvePool::share(const Curve& curve)
{
    const auto next = curves_.lower_bound(curve);
    if (next != curves_.end() && BeginsWith(*next, curve)) {
        Curve shared = *next;
        shared.truncate(curve.values().size());
        return shared;
    }
    // Curves already handed out survive this, as they co-own their storage.
    if (next != curves_.begin() && BeginsWith(curve, *std::prev(next)))
        curves_.erase(std::prev(next));
    return *curves_.insert(next, curve.inTrialMemory());
}

bool CurvePool::DictionaryOrder::operator()(const Curve& left, const Curve& right) const
{
    return BytesOf(left) < BytesOf(right);
}

} // namespace vkvr
