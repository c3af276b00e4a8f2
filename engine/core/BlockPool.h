#pragma once

#include <cstddef>

namespace Engine {

// Fixed-size blocks for the scene tree's objects and components, one free list per size
// class and thread (no lock; the memory stays with the process). Blocks of one size sit side
// by side in creation order, apart from the strings and buffers their owners allocate, so a
// walk over a long list of rectangles or layout groups reads memory in order instead of
// hopping over everything else built with them. Under AddressSanitizer it hands out ordinary
// heap blocks, so use after free is still caught.
class BlockPool {
public:
    static void* allocate(std::size_t size);
    static void release(void* block, std::size_t size) noexcept;
};

// An allocator over the pool, for std::allocate_shared: the object and its control block
// come as one block.
template <typename T>
struct BlockAllocator {
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t), "the pool's blocks are aligned for ordinary types only");

    BlockAllocator() = default;
    template <typename U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::release(block, count * sizeof(T)); }

    template <typename U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace Engine
