/*
 * Checks how the addresses of the game server and the log server get from the command line or the
 * environment into the engine settings and out again. The tests build an option parser, let
 * ServerSettings register its options on it, and parse arguments together with a map that stands
 * for the environment. Accepted addresses are read back through the getters, refused ones must
 * throw with the name of their source in the message. The last test uses the setters and getters
 * without a parser.
 */
#include "data/network/ServerSettings.h"

#include "engine/core/OptionParser.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Korvalin::Lumetria::Game::Network::ServerSettings;
using Environment = std::map<std::string, std::string>;

// The prefix is the start of the variable names used below, such as LUMETRIA_SERVER_URL. Options
// have to be registered before parsing, so every test that needs a parser gets it from here.
Engine::OptionParser makeParser() {
    Engine::OptionParser parser("lumetria", "LUMETRIA_");
    ServerSettings::registerOptions(parser);
    return parser;
}

// Variables are looked up in the given map through the callback, so a test does not depend on the
// process environment. An absent variable is answered with an empty string, which the parser
// cannot tell from one set to nothing.
Engine::Settings parse(const std::vector<std::string>& arguments, const Environment& environment = {}) {
    return makeParser()
        .parse(arguments,
               [environment](const std::string& name) {
                   auto it = environment.find(name);
                   return it == environment.end() ? std::string() : it->second;
               })
        .settings;
}

TEST(ServerSettings, TheCommandLineOrTheEnvironmentNamesEachServer) {
    struct Case {
        std::vector<std::string> arguments;
        Environment environment;
        std::string game;
        std::string log;
    };
    // Addresses come back exactly as written, including an upper-case scheme and a final slash. An
    // empty value is accepted and reads like no server at all. Where both sources name a server,
    // the command line wins: b.example.org is kept over a.example.org.
    const Case cases[] = {
        {{"--server", "http://127.0.0.1:9/"}, {}, "http://127.0.0.1:9/", ""},
        {{"--server=https://game.example.org"}, {}, "https://game.example.org", ""},
        {{"--server="}, {}, "", ""},
        {{}, {{"LUMETRIA_SERVER_URL", "http://127.0.0.1:8080/api"}}, "http://127.0.0.1:8080/api", ""},
        {{"--log-server", "HTTPS://logs.example.org/"}, {}, "", "HTTPS://logs.example.org/"},
        {{}, {{"LUMETRIA_LOG_SERVER_URL", "http://127.0.0.1:9000"}}, "", "http://127.0.0.1:9000"},
        {{"--server=https://b.example.org"}, {{"LUMETRIA_SERVER_URL", "https://a.example.org"}}, "https://b.example.org", ""},
        {{}, {}, "", ""},
    };
    for (const Case& c : cases) {
        // Rebuilds the input as one line, so that a failing row can be recognised from its
        // message.
        std::string line;
        for (const auto& a : c.arguments) line += a + " ";
        for (const auto& [name, value] : c.environment) line += name + "=" + value + " ";
        Engine::Settings s = parse(c.arguments, c.environment);
        EXPECT_EQ(ServerSettings::getGameServerUrl(s), c.game) << line;
        EXPECT_EQ(ServerSettings::getLogServerUrl(s), c.log) << line;
    }
}

TEST(ServerSettings, AnAddressThatIsNoHttpOrHttpsUrlWithAHostIsRefusedNamingTheOptionOrTheVariable) {
    struct Case {
        std::vector<std::string> arguments;
        Environment environment;
        std::string message;
    };
    const Case cases[] = {
        {{"--server=notaurl"}, {}, "--server expects an http or https address, got \"notaurl\""},
        {{"--server", "ftp://game.example.org"}, {}, "--server expects"},
        {{"--server=http://"}, {}, "--server expects"},
        {{"--server=https://:8080/"}, {}, "--server expects"},
        {{"--server=http://game.example.org/a b"}, {}, "--server expects"},
        {{"--server"}, {}, "--server needs a value (--server=URL or --server URL)"},
        {{"--log-server=logs.example.org"}, {}, "--log-server expects an http or https address"},
        {{}, {{"LUMETRIA_SERVER_URL", "notaurl"}}, "LUMETRIA_SERVER_URL expects an http or https address, got \"notaurl\""},
        {{}, {{"LUMETRIA_LOG_SERVER_URL", "file:///tmp/log"}}, "LUMETRIA_LOG_SERVER_URL expects"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.arguments, c.environment);
            // Records the failure without leaving the test, so the remaining rows are still
            // checked.
            ADD_FAILURE() << "taken: " << c.message;
        } catch (const std::invalid_argument& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            // A variable's fault is told as the variable's, not as an option's.
            if (c.arguments.empty()) {
                EXPECT_EQ(message.find("--"), std::string::npos) << message;
            }
        }
    }
}

TEST(ServerSettings, TheUsageListsBothOptionsAndTheirVariables) {
    std::string usage = makeParser().usage();
    for (const char* text : {"--server=URL", "--log-server=URL", "LUMETRIA_SERVER_URL", "LUMETRIA_LOG_SERVER_URL"}) {
        EXPECT_NE(usage.find(text), std::string::npos) << text << "\n" << usage;
    }
}

TEST(ServerSettings, WhatIsSetIsWhatIsRead) {
    Engine::Settings s;
    EXPECT_EQ(ServerSettings::getGameServerUrl(s), "");
    EXPECT_EQ(ServerSettings::getLogServerUrl(s), "");
    ServerSettings::setGameServerUrl(s, "https://game.example.org");
    ServerSettings::setLogServerUrl(s, "http://127.0.0.1:9");
    EXPECT_EQ(ServerSettings::getGameServerUrl(s), "https://game.example.org");
    EXPECT_EQ(ServerSettings::getLogServerUrl(s), "http://127.0.0.1:9");
    // The value sits in the settings' extra map under the option's name. Code that reads the map
    // directly relies on this key.
    EXPECT_EQ(s.extra.at(ServerSettings::gameServerOption), "https://game.example.org");
    // Setting an empty address gives the same reading as never having set one, so this is how a
    // server is switched off again.
    ServerSettings::setGameServerUrl(s, "");
    EXPECT_EQ(ServerSettings::getGameServerUrl(s), "");
}

} // namespace
