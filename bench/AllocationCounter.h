#pragma once

#include <cstdint>

namespace Bench {

// Heap allocations made by the process so far (operator new is counted in AllocationCounter.cpp).
std::uint64_t allocationCount();

} // namespace Bench
