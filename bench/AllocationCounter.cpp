/*
 * Takes over the malloc family and the global operator new and delete, counts requests for memory
 * and hands them to glibc's own allocator. A request through operator new raises both counters, a
 * C-style one only the total. Releases are not counted, so the totals only grow, and a caller
 * measures a stretch of work by subtracting an earlier reading.
 */
#include "bench/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <new>

// glibc's own allocator under the names it exports, so the replacements below can reach it
// without calling themselves.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {

// Constant-initialised, so the counters work for allocations made before any static constructor
// has run.
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> newAllocations{0};

// Must not allocate, since malloc calls it. Relaxed order is enough: no increment is lost between
// threads, and no other data is published through the counter.
void count() { allocations.fetch_add(1, std::memory_order_relaxed); }

// An alignment of 0 means the default. Where max_align_t is aligned to 16, a request for 64 goes
// to memalign and one for 16 or less to malloc. The count comes first, so a failed attempt counts
// too.
void* allocateNew(std::size_t size, std::size_t alignment) {
    newAllocations.fetch_add(1, std::memory_order_relaxed);
    count();
    // operator new must give a non-null pointer even for zero bytes.
    if (size == 0) size = 1;
    return alignment <= alignof(std::max_align_t) ? __libc_malloc(size) : __libc_memalign(alignment, size);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment) {
    if (void* p = allocateNew(size, alignment)) return p;
    throw std::bad_alloc();
}

} // namespace

namespace Bench {

std::uint64_t allocationCount() { return allocations.load(std::memory_order_relaxed); }
std::uint64_t operatorNewCount() { return newAllocations.load(std::memory_order_relaxed); }

} // namespace Bench

extern "C" {

void* malloc(std::size_t size) {
    count();
    return __libc_malloc(size);
}

void* calloc(std::size_t n, std::size_t size) {
    count();
    return __libc_calloc(n, size);
}

void* realloc(void* p, std::size_t size) {
    // With size 0 glibc frees a live block, so nothing is counted; other calls count as one, even
    // when the block is resized in place.
    if (size != 0) count();
    return __libc_realloc(p, size);
}

void free(void* p) { __libc_free(p); }

void* memalign(std::size_t alignment, std::size_t size) {
    count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    // An alignment that is too small or not a power of two is refused uncounted: 24 & 23 is 16, so
    // 24 fails, while 64 & 63 is 0 and passes.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    count();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

} // extern "C"

void* operator new(std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return allocateOrThrow(size, 0); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateNew(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateNew(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateNew(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateNew(size, static_cast<std::size_t>(a));
}

// Blocks from __libc_malloc and __libc_memalign both go back through __libc_free, so these forms
// can ignore size and alignment.
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { __libc_free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { __libc_free(p); }
