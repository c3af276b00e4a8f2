/*
 * Fetches the two server base addresses from the settings on each call and derives the API
 * addresses from them.
 */
#include "data/Constants.h"

#include "data/network/ServerSettings.h"

namespace Korvalin::Lumetria::Game {

namespace {

std::string apiAddress(std::string base) {
    if (base.empty()) return {};
    while (!base.empty() && base.back() == '/') base.pop_back();
    // The path brings its own leading slash, so the base's trailing ones had to go first: "host//"
    // becomes "host/API/Games/Lumetria".
    base += Constants::apiPath;
    return base;
}

} // namespace

std::string Constants::mainServerAddress() { return Network::ServerSettings::getGameServerUrl(); }

std::string Constants::logServerAddress() { return Network::ServerSettings::getLogServerUrl(); }

std::string Constants::mainAPIRemoteServerAddress() { return apiAddress(mainServerAddress()); }

std::string Constants::logAPIRemoteServerAddress() { return apiAddress(logServerAddress()); }

} // namespace Korvalin::Lumetria::Game
