#include "math/Curve.h"

#include <stdexcept>
#include <string_view>

namespace vkvr {

Curve::Curve(std::span<const double> values)
{
    if (values.empty())
        throw std::invalid_argument("a curve needs at least one value");
    auto storage = std::make_shared<GrowableArray<double>>(values.size());
    std::ranges::copy(values, storage->data());
    values_ = {storage->data(), values.size()};
    storage_ = std::move(storage);
}

std::size_t CurvePool::Hash::operator()(const Curve& curve) const
{
    const std::string_view bytes(reinterpret_cast<const char*>(curve.values().data()),
                                 curve.values().size_bytes());
    return std::hash<std::string_view>{}(bytes);
}

} // namespace vkvr
