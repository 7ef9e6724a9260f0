#pragma once

#include <cstdint>

namespace vkvr::utils {

/// Counts the objects of T, to show leaks. Not atomic: counted objects live and die on the calling thread.
template <class T>
struct ObjectCounter {
    static inline std::uint32_t objectsCreated = 0;
    static inline std::uint32_t objectsAlive = 0;

    ObjectCounter()
    {
        ++objectsCreated;
        ++objectsAlive;
    }
    ObjectCounter(const ObjectCounter& /*other*/) : ObjectCounter() {}
    ObjectCounter& operator=(const ObjectCounter&) = default;
    virtual ~ObjectCounter() { --objectsAlive; }
};

} // namespace vkvr::utils
