#pragma once

#include <cstdint>

namespace Bench {

// Heap allocations made by the process so far: the malloc family (libraries included) and
// every form of operator new (AllocationCounter.cpp replaces them all).
std::uint64_t allocationCount();
// Of those, the ones made through operator new: the allocations of C++ code, ours.
std::uint64_t operatorNewCount();

} // namespace Bench
