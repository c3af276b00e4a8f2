#include "engine/core/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Errors still reach stderr so a failing test shows why; routine info does not.
    Engine::Log::setMinimumEchoType(Engine::Log::Type::warning);
    return RUN_ALL_TESTS();
}
