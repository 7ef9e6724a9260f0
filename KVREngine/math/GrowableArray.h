#pragma once

#include <cstddef>
#include <vector>

namespace vkvr {

/// An owning array of numbers whose size changes only when asked. New elements are 0.
template <class T>
class GrowableArray {
public:
    GrowableArray() = default;
    explicit GrowableArray(std::size_t size) : elements_(size) {}

    /// The contents survive when `preserve` is set, or when the size stays the same.
    void resize(std::size_t size, bool preserve)
    {
        if (!preserve && size != elements_.size())
            elements_.clear();
        elements_.resize(size);
    }

    std::size_t size() const { return elements_.size(); }

    T* data() { return elements_.data(); }
    const T* data() const { return elements_.data(); }

    T& operator[](std::size_t index) { return elements_[index]; }
    const T& operator[](std::size_t index) const { return elements_[index]; }

    auto begin() { return elements_.begin(); }
    auto begin() const { return elements_.begin(); }
    auto end() { return elements_.end(); }
    auto end() const { return elements_.end(); }

private:
    std::vector<T> elements_;
};

} // namespace vkvr
