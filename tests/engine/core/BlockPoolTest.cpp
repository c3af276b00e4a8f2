#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

// Past its first small chunks a size class continues in huge-page chunks: blocks stay apart,
// aligned and usable across that switch, and freed ones serve the next requests.
TEST(BlockPool, ALongRunOfBlocksStaysDistinctAlignedAndReusedAcrossChunkSizes) {
    constexpr std::size_t size = 200;
    constexpr std::size_t count = 12000; // well past 512 KB of one class
    std::vector<unsigned char*> blocks;
    for (std::size_t i = 0; i < count; ++i) {
        auto* block = static_cast<unsigned char*>(Engine::BlockPool::allocate(size));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
        std::memset(block, static_cast<int>(i & 0xFF), size);
        blocks.push_back(block);
    }
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(blocks[i][0], static_cast<unsigned char>(i & 0xFF)) << i;
        ASSERT_EQ(blocks[i][size - 1], static_cast<unsigned char>(i & 0xFF)) << i;
    }
    std::set<unsigned char*> unique(blocks.begin(), blocks.end());
    EXPECT_EQ(unique.size(), count);

    for (auto* block : blocks) Engine::BlockPool::release(block, size);
    std::vector<unsigned char*> again;
    for (std::size_t i = 0; i < count; ++i) again.push_back(static_cast<unsigned char*>(Engine::BlockPool::allocate(size)));
    std::set<unsigned char*> reused(again.begin(), again.end());
    EXPECT_EQ(reused.size(), count);
    for (auto* block : again) Engine::BlockPool::release(block, size);
}

} // namespace
