#pragma once

#include <cstddef>
#include <new>

namespace vkvr {

/// Memory for the objects that every trial reads. It comes in blocks of 2 MB, on pages of that size where the
/// system allows, so that a default in a large portfolio waits for its data but not for the page tables as
/// well; and objects made one after the other lie side by side, in the order in which a trial visits them.
/// Thread-safe; a block returns to the system when its last object is freed.
void* AllocateTrialMemory(std::size_t bytes, std::size_t alignment);
void FreeTrialMemory(void* memory) noexcept;

/// Gives a class and those derived from it their objects in trial memory.
struct InTrialMemory {
    static void* operator new(std::size_t bytes, std::align_val_t alignment)
    {
        return AllocateTrialMemory(bytes, static_cast<std::size_t>(alignment));
    }
    static void* operator new(std::size_t bytes)
    {
        return AllocateTrialMemory(bytes, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    }
    static void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept
    {
        FreeTrialMemory(memory);
    }
    static void operator delete(void* memory) noexcept { FreeTrialMemory(memory); }
};

} // namespace vkvr
