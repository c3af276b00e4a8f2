#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics {

// The player actions the game server counts, sent as their number in "actionID".
enum class ActionID : std::int32_t {
    buyHint = 0,
    addCoins = 1,
    clickBuyButtonInShop = 2,
    collectDailyWord = 3,
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics
