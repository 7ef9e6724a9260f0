/*
 * Hands out memory by moving an offset forward through 2 MB blocks, each of which counts its live
 * objects. Space within a block is not reused; the block is unmapped when its count falls to zero.
 * No record is kept per object, because rounding an address down to 2 MB finds the header. Under
 * the sanitizers, the C library's heap takes the place of all this.
 */
#include "platform/TrialMemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>

// The sanitizers see into memory that the C library hands out, not into blocks mapped here.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VKVR_TRIAL_MEMORY_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VKVR_TRIAL_MEMORY_FROM_HEAP 1
#endif
#endif

namespace vkvr {
namespace {

std::size_t RoundedUp(std::size_t bytes, std::size_t multiple)
{
    // With a multiple of 64, 65 gives 128 / 64 * 64 = 128, while 64 stays 64.
    return (bytes + multiple - 1) / multiple * multiple;
}

#ifndef VKVR_TRIAL_MEMORY_FROM_HEAP

constexpr std::size_t kBlockBytes = std::size_t{2} << 20;

/// At the start of every block, which is aligned to its size.
struct alignas(64) BlockHeader {
    std::size_t bytes;
    std::size_t liveObjects;
};

/// Maps twice the size and gives back what lies beyond the aligned part.
BlockHeader* MapBlock(std::size_t bytes)
{
    // The aligned address lies less than one block past the start, so the extra block always
    // leaves room for the bytes asked for.
    const std::size_t mapped = bytes + kBlockBytes;
    void* start = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        throw std::bad_alloc();
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t aligned = RoundedUp(first, kBlockBytes);
    if (aligned > first)
        munmap(start, aligned - first);
    if (const std::uintptr_t end = first + mapped; end > aligned + bytes)
        munmap(reinterpret_cast<void*>(aligned + bytes), end - aligned - bytes);
    auto* block = reinterpret_cast<BlockHeader*>(aligned);
    // Only a hint: the result is ignored, since the block works on small pages too.
    madvise(block, bytes, MADV_HUGEPAGE);
    return new (block) BlockHeader{.bytes = bytes, .liveObjects = 0};
}

void UnmapBlock(BlockHeader* block)
{
    munmap(block, block->bytes);
}

BlockHeader* BlockOf(void* memory)
{
    // Right only for an object that starts in the first 2 MB of its block, however far it extends.
    // Large objects meet this by starting just after the header.
    return reinterpret_cast<BlockHeader*>(reinterpret_cast<std::uintptr_t>(memory) / kBlockBytes *
                                          kBlockBytes);
}

class Blocks {
public:
    /// An empty object still takes a byte, so that a full block never hands out its end.
    void* allocate(std::size_t bytes, std::size_t alignment)
    {
        bytes = std::max<std::size_t>(bytes, 1);
        const std::lock_guard lock(mutex_);
        const std::size_t headerBytes = RoundedUp(sizeof(BlockHeader), alignment);
        // An object too large for a common block gets its own, and current_ goes on filling: 3 MB
        // with its header takes 4 MB.
        if (headerBytes + bytes > kBlockBytes)
            return take(MapBlock(RoundedUp(headerBytes + bytes, kBlockBytes)), headerBytes);
        std::size_t offset = RoundedUp(used_, alignment);
        if (current_ == nullptr || offset + bytes > kBlockBytes) {
            // Let go before mapping, so that current_ is null if MapBlock throws. A block with
            // live objects stays mapped until free drops the last.
            retireCurrent();
            current_ = MapBlock(kBlockBytes);
            offset = headerBytes;
        }
        used_ = offset + bytes;
        return take(current_, offset);
    }

    void free(void* memory)
    {
        const std::lock_guard lock(mutex_);
        BlockHeader* block = BlockOf(memory);
        if (--block->liveObjects > 0)
            return;
        // Otherwise the next allocation would write into unmapped memory.
        if (block == current_)
            current_ = nullptr;
        UnmapBlock(block);
    }

private:
    static void* take(BlockHeader* block, std::size_t offset)
    {
        ++block->liveObjects;
        return reinterpret_cast<char*>(block) + offset;
    }

    void retireCurrent()
    {
        if (current_ != nullptr && current_->liveObjects == 0)
            UnmapBlock(current_);
        current_ = nullptr;
    }

    std::mutex mutex_;
    BlockHeader* current_ = nullptr;
    // Offset of the first unused byte in current_; without meaning while that is null.
    std::size_t used_ = 0;
};

/// Never destroyed: objects may be freed during the process's exit.
Blocks& TheBlocks()
{
    static auto* blocks = new Blocks;
    return *blocks;
}

#endif

} // namespace

#ifdef VKVR_TRIAL_MEMORY_FROM_HEAP

void* AllocateTrialMemory(std::size_t bytes, std::size_t alignment)
{
    // The size is rounded because aligned_alloc expects a multiple of the alignment.
    void* memory = std::aligned_alloc(alignment, RoundedUp(std::max<std::size_t>(bytes, 1), alignment));
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

void FreeTrialMemory(void* memory) noexcept
{
    std::free(memory); // NOLINT(cppcoreguidelines-no-malloc): pairs with aligned_alloc
}

#else

void* AllocateTrialMemory(std::size_t bytes, std::size_t alignment)
{
    return TheBlocks().allocate(bytes, alignment);
}

void FreeTrialMemory(void* memory) noexcept
{
    if (memory != nullptr)
        TheBlocks().free(memory);
}

#endif

} // namespace vkvr
