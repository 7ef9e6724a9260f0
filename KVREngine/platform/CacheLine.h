#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

/// Two threads that write into one cache line slow each other down, even at different addresses. Whatever a
/// trial writes therefore has its lines to itself: objects by alignas(kCacheLine), arrays as an
/// UnsharedVector.
namespace vkvr {

inline constexpr std::size_t kCacheLine = 64;

/// Asks for memory that will be read shortly, without waiting for it. It goes to the second-level cache,
/// which can wait for more lines at once than the first.
inline void Prefetch(const void* address, std::size_t bytes = 1)
{
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLine)
        __builtin_prefetch(static_cast<const char*>(address) + offset, 0, 2);
}

/// Likewise for every line that holds a byte of [begin, end).
inline void PrefetchRange(const void* begin, const void* end)
{
    const auto first = reinterpret_cast<std::uintptr_t>(begin) / kCacheLine;
    const auto last = (reinterpret_cast<std::uintptr_t>(end) - 1) / kCacheLine;
    for (std::uintptr_t line = first; line <= last; ++line)
        __builtin_prefetch(reinterpret_cast<const void*>(line * kCacheLine), 0, 2);
}

template <class T>
struct WholeLinesAllocator {
    using value_type = T;

    WholeLinesAllocator() = default;
    template <class Other>
    explicit WholeLinesAllocator(const WholeLinesAllocator<Other>& /*other*/)
    {}

    T* allocate(std::size_t count)
    {
        const std::size_t lines = (count * sizeof(T) + kCacheLine - 1) / kCacheLine; // NOLINT(*-sizeof-*)
        return static_cast<T*>(::operator new (lines* kCacheLine, std::align_val_t{kCacheLine}));
    }
    void deallocate(T* elements, std::size_t /*count*/)
    {
        ::operator delete (elements, std::align_val_t{kCacheLine});
    }

    bool operator==(const WholeLinesAllocator&) const = default;
};

template <class T>
using UnsharedVector = std::vector<T, WholeLinesAllocator<T>>;

} // namespace vkvr
