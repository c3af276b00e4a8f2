/*
 * Writes a result's error text, naming the layers in order and ending at the first that failed,
 * since the codes below it carry no information.
 */
#include "server/network/http/server/Result.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::Detail {
namespace {

// toString is looked up in the namespace of the enum passed in, so one template serves all the
// code types. A value without a name is printed as its number: 9 as a server code gives
// "serverCode=9".
template <typename Enum>
std::string nameOf(Enum code) {
    const char* name = toString(code);
    return name ? std::string(name) : std::to_string(static_cast<unsigned>(code));
}

} // namespace

std::string errorMessage(Network::Code networkCode, const std::string& debugNetworkData, Http::Code httpCode,
                         const std::string& debugHttpData, Code serverCode, DebugCode debugServerCode,
                         const std::string& debugServerData) {
    std::string text = "networkCode=" + nameOf(networkCode);
    if (networkCode != Network::Code::ok) return text + ", debugNetworkData=\"" + debugNetworkData + "\"";
    text += ", httpCode=" + nameOf(httpCode);
    if (httpCode != Http::Code::ok) return text + ", debugHttpData=\"" + debugHttpData + "\"";
    text += ", serverCode=" + nameOf(serverCode);
    if (serverCode == Code::ok) return text;
    return text + ", debugServerCode=" + nameOf(debugServerCode) + ", debugServerData=\"" + debugServerData + "\"";
}

// A fault "not a JSON object" in 12 bytes reads "Invalid payload: not a JSON object (12 bytes)".
std::string invalidPayloadText(const std::string& fault, std::size_t dataLength) {
    return "Invalid payload: " + fault + " (" + std::to_string(dataLength) + " bytes)";
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Detail
