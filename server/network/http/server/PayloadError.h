#pragma once

#include <stdexcept>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// Thrown by a converter when a reply's payload does not convert (a bad time stamp, a missing
// nested record). Its text names the fault, never a value from the reply.
class PayloadError : public std::runtime_error {
public:
    explicit PayloadError(const std::string& fault) : std::runtime_error(fault) {}
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server
