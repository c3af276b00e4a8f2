#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Network {

// Whether a server call reached the server and a reply came back.
enum class Code : std::uint8_t { ok = 0, error = 1 };

const char* toString(Code code);

} // namespace Korvalin::Lumetria::Game::Network
