/*
 * Builds the log text layer by layer and stops at a failed network layer, because the HTTP code
 * then says nothing about a reply that never came.
 */
#include "server/network/http/ResultText.h"

namespace Korvalin::Lumetria::Game::Network::Http {

std::string ResultText::getErrorMessage() const {
    std::string message = std::string("networkCode=") + toString(networkCode);
    if (networkCode != Network::Code::ok) return message + ", debugNetworkData=\"" + debugNetworkData + "\"";
    message += std::string(", httpCode=") + toString(httpCode);
    if (httpCode != Code::ok) message += ", debugHttpData=\"" + debugHttpData + "\"";
    return message;
}

} // namespace Korvalin::Lumetria::Game::Network::Http
