#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::MainMenu {

// What the menu's daily-word button shows: nothing new, letters won since the last look, or
// every letter open.
enum class DailyWordProgressStatus : std::uint8_t { same = 0, part = 1, full = 2 };

} // namespace Korvalin::Lumetria::Game::Enums::MainMenu
