#pragma once

#include "engine/core/BlockPool.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

// One code point of a text after its rich-text tags were read: its weight, its colour when a
// colour tag set one, and whether a line may break before it.
struct StyledChar {
    char32_t codepoint = 0;
    bool isBold = false;
    bool hasColor = false;
    bool canBreakBefore = false;
    Color color{};
};

// A label's styled text, from the scene tree's pool: a short label's buffers then cost no
// heap block, and freeing a long table of labels reads no heap headers.
using StyledText = std::vector<StyledChar, BlockAllocator<StyledChar>>;

} // namespace Engine
