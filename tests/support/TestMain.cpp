#include "engine/core/Log.h"
#include "engine/core/Settings.h"

#include <gtest/gtest.h>

#include <string>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Errors still reach stderr so a failing test shows why; routine info does not.
    Engine::Log::setMinimumEchoType(Engine::Log::Type::warning);
    // Unless the environment names another, the shipped resources of the source tree.
    Engine::Settings& settings = Engine::Settings::standalone();
    if (settings.resourcesPath.empty()) settings.resourcesPath = std::string(LUMETRIA_SOURCE_DIR) + "/resources";
    return RUN_ALL_TESTS();
}
