#include "engine/core/BlockPool.h"

#include <array>
#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_BLOCK_POOL_PLAIN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_BLOCK_POOL_PLAIN 1
#endif
#endif

namespace Engine {

#ifndef ENGINE_BLOCK_POOL_PLAIN
namespace {

constexpr std::size_t granule = 16;
constexpr std::size_t largestPooled = 512;
constexpr std::size_t classCount = largestPooled / granule;
constexpr std::size_t chunkBytes = 64 * 1024;
// A class that has grown past this many small chunks (a long table) continues in chunks of
// one huge page, so walking its blocks does not miss the address cache on every few objects.
constexpr std::size_t smallChunksPerClass = 8;
constexpr std::size_t hugeChunkBytes = 2 * 1024 * 1024;

std::size_t classOf(std::size_t size) { return (size + granule - 1) / granule - 1; }

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    // The untouched rest of the newest chunk.
    unsigned char* fresh = nullptr;
    unsigned char* freshEnd = nullptr;
    std::size_t chunks = 0;
};

void* newChunk(SizeClass& sizeClass, std::size_t& bytes) {
    ++sizeClass.chunks;
    if (sizeClass.chunks <= smallChunksPerClass) {
        bytes = chunkBytes;
        return ::operator new(chunkBytes);
    }
    bytes = hugeChunkBytes;
    void* chunk = ::operator new(hugeChunkBytes, std::align_val_t{hugeChunkBytes});
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only advice: without huge pages the chunk works the same.
    madvise(chunk, hugeChunkBytes, MADV_HUGEPAGE);
#endif
    return chunk;
}

// One set per thread, so taking and giving back a block needs no lock: the scene tree lives
// on the main thread, and a block another thread gives back simply serves that thread next.
struct Pools {
    std::array<SizeClass, classCount> classes;
};

Pools& pools() {
    // Never destroyed: a block may come back during the thread's or the process's exit, and
    // the chunks stay with the process.
    thread_local Pools* instance = new Pools;
    return *instance;
}

} // namespace
#endif

void* BlockPool::allocate(std::size_t size) {
#ifdef ENGINE_BLOCK_POOL_PLAIN
    return ::operator new(size);
#else
    if (size == 0 || size > largestPooled) return ::operator new(size);
    std::size_t index = classOf(size);
    std::size_t blockBytes = (index + 1) * granule;
    SizeClass& sizeClass = pools().classes[index];
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        // The next allocation reads that block's link: a freed tree's blocks are cold.
        __builtin_prefetch(sizeClass.free);
        return block;
    }
    if (sizeClass.fresh == sizeClass.freshEnd || static_cast<std::size_t>(sizeClass.freshEnd - sizeClass.fresh) < blockBytes) {
        std::size_t bytes = 0;
        void* chunk = newChunk(sizeClass, bytes);
        sizeClass.fresh = static_cast<unsigned char*>(chunk);
        sizeClass.freshEnd = sizeClass.fresh + bytes;
    }
    void* block = sizeClass.fresh;
    sizeClass.fresh += blockBytes;
    return block;
#endif
}

void BlockPool::release(void* block, std::size_t size) noexcept {
    if (!block) return;
#ifdef ENGINE_BLOCK_POOL_PLAIN
    (void)size;
    ::operator delete(block);
#else
    if (size == 0 || size > largestPooled) {
        ::operator delete(block);
        return;
    }
    SizeClass& sizeClass = pools().classes[classOf(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sizeClass.free;
    sizeClass.free = freed;
#endif
}

} // namespace Engine
