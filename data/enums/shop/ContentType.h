#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::Shop {

// What one shop item gives; the names are also the content names of the products document.
enum class ContentType : std::uint8_t { coin = 0, light = 1, hammer = 2, zipper = 3, chest = 4 };

} // namespace Korvalin::Lumetria::Game::Enums::Shop
