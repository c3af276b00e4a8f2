#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Network::Http {

// Whether the HTTP exchange of a server call succeeded.
enum class Code : std::uint8_t { ok = 0, error = 1 };

const char* toString(Code code);

} // namespace Korvalin::Lumetria::Game::Network::Http
