#pragma once

#include "engine/core/Settings.h"

#include <string>

namespace Engine {
class OptionParser;
}

namespace Korvalin::Lumetria::Game::Network {

// The game server's and the log server's base addresses: deployment settings, not code. The
// command line (--server, --log-server) or the environment (SERVER_URL, LOG_SERVER_URL after
// the application's prefix) gives them, and they live in Engine::Settings::extra; an empty or
// missing address names no server, and the game plays offline.
class ServerSettings {
public:
    ServerSettings() = delete;

    static constexpr const char* gameServerOption = "server";
    static constexpr const char* logServerOption = "log-server";

    // Adds --server and --log-server, which take an http or https address with a host, or
    // nothing.
    static void registerOptions(Engine::OptionParser& parser);

    static std::string getGameServerUrl(const Engine::Settings& settings = Engine::Settings::get());
    // Whether any game server address is set; reads it without copying it.
    static bool hasGameServer(const Engine::Settings& settings = Engine::Settings::get());
    static std::string getLogServerUrl(const Engine::Settings& settings = Engine::Settings::get());
    static void setGameServerUrl(Engine::Settings& settings, std::string url);
    static void setLogServerUrl(Engine::Settings& settings, std::string url);
};

} // namespace Korvalin::Lumetria::Game::Network
