#include "engine/core/Log.h"
#include "engine/core/OptionParser.h"
#include "engine/core/Settings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Errors still reach stderr so a failing test shows why; routine info does not.
    Engine::Log::setMinimumEchoType(Engine::Log::Type::warning);
    // What the game reads from this environment with no command line (a malformed variable
    // leaves the defaults); unless it names another, the shipped resources of the source tree.
    Engine::Settings& settings = Engine::Settings::standalone();
    try {
        settings = Engine::OptionParser("lumetria", "LUMETRIA_").parse({}).settings;
    } catch (const std::invalid_argument&) {
    }
    if (settings.resourcesPath.empty()) settings.resourcesPath = std::string(LUMETRIA_SOURCE_DIR) + "/resources";
    return RUN_ALL_TESTS();
}
