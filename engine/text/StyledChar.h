#pragma once

#include "engine/core/Math.h"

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

} // namespace Engine
