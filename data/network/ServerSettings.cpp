/*
 * Registers the two server address options and reads or writes their values in the settings' extra
 * map. The option names double as the map's keys, so renaming one changes both the command line
 * and where the address is looked up. The readers treat a missing entry like an empty one.
 */
#include "data/network/ServerSettings.h"

#include "engine/core/Application.h"
#include "engine/core/OptionParser.h"

#include <utility>

namespace Korvalin::Lumetria::Game::Network {

namespace {

// An empty value names no server, as leaving the option out does.
bool isServerUrl(const std::string& url) { return url.empty() || Engine::Application::isOpenableUrl(url); }

// Uses find rather than operator[], since the settings are const and a lookup must not add an
// entry.
std::string extraValue(const Engine::Settings& settings, const char* name) {
    auto it = settings.extra.find(name);
    return it == settings.extra.end() ? std::string() : it->second;
}

} // namespace

void ServerSettings::registerOptions(Engine::OptionParser& parser) {
    parser.addOption({gameServerOption, "URL", "the game server's address (none by default: the game plays offline)", "SERVER_URL",
                      "an http or https address", isServerUrl});
    parser.addOption({logServerOption, "URL", "the log server's address (none by default)", "LOG_SERVER_URL",
                      "an http or https address", isServerUrl});
}

std::string ServerSettings::getGameServerUrl(const Engine::Settings& settings) { return extraValue(settings, gameServerOption); }

bool ServerSettings::hasGameServer(const Engine::Settings& settings) {
    auto it = settings.extra.find(gameServerOption);
    return it != settings.extra.end() && !it->second.empty();
}

std::string ServerSettings::getLogServerUrl(const Engine::Settings& settings) { return extraValue(settings, logServerOption); }

// Replaces an earlier address. The text is stored as given: isServerUrl is applied to option
// values, not here.
void ServerSettings::setGameServerUrl(Engine::Settings& settings, std::string url) {
    settings.extra[gameServerOption] = std::move(url);
}

void ServerSettings::setLogServerUrl(Engine::Settings& settings, std::string url) {
    settings.extra[logServerOption] = std::move(url);
}

} // namespace Korvalin::Lumetria::Game::Network
