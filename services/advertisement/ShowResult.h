#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Managers::Advertisement {

// The outcome of showing an advertisement.
enum class ShowResult : std::uint8_t { ok = 0, notInitialized = 1, notReady = 2, cancel = 3, skipped = 4, other = 5 };

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
