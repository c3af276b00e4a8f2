/*
 * Checks what happens when a required text cannot be loaded, both directly and through an
 * asynchronous request. In both cases the caller gets a runtime_error and the log gets one error
 * with the precise reason. The same table of bad paths drives both tests, after writeUnusable has
 * prepared the folder and the large file.
 */
#include "data/utils/TextResourceUtils.h"

#include "engine/core/Host.h"
#include "engine/resources/ResourceDatabase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace TextResourceUtils = Korvalin::Lumetria::Game::Utils::TextResourceUtils;
using Engine::ResourceDatabase;

struct Unusable {
    const char* path;
    const char* reason;
};

const Unusable unusable[] = {
    {"Levels/Missing", "is missing: no .txt file at"},
    {"Levels/Folder", "is a folder, not a file"},
    {"Levels/Large", "over the cap of 16777216 bytes"},
};

void writeUnusable(const TestSupport::TempResources& resources) {
    // A folder that carries the .txt ending, so the name exists but is no file. Levels/Missing is
    // deliberately not created.
    std::filesystem::create_directories(resources.folder() / "Levels/Folder.txt");
    // One byte above the cap, the smallest size that must be refused.
    resources.write("Levels/Large.txt", std::string(ResourceDatabase::maxFileBytes + 1, 'a'));
}

} // namespace

// A loader without a fallback logs why the text gave nothing, once, before it gives up.
TEST(TextResourceUtils, ALoaderWithoutFallbackLogsTheReasonOnce) {
    TestSupport::TempResources resources;
    writeUnusable(resources);
    for (const Unusable& c : unusable) {
        SCOPED_TRACE(c.path);
        TestSupport::LogCapture log;
        // Caught by hand because the message is compared too: it names the loader and the path,
        // while the reason goes to the log.
        try {
            (void)TextResourceUtils::loadRequired(c.path, "Loader");
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Loader: Missing text resource \"") + c.path + "\"!");
        }
        EXPECT_EQ(log.count(Engine::Log::Type::error), 1u);
        EXPECT_TRUE(log.contains(std::string("\"") + c.path + "\"", Engine::Log::Type::error));
        EXPECT_TRUE(log.contains(c.reason, Engine::Log::Type::error));
    }
}

TEST(TextResourceUtils, ACompletedRequestWithoutFallbackLogsTheReasonOnce) {
    TestSupport::TempResources resources;
    writeUnusable(resources);
    Engine::Host host;
    for (const Unusable& c : unusable) {
        SCOPED_TRACE(c.path);
        auto request = ResourceDatabase::loadAsync<Engine::TextAsset>(c.path);
        // Lets the loading work end first, so that the steps below can complete the request
        // without depending on timing.
        ResourceDatabase::waitForPendingLoads();
        // Covers both the steps and require(), so a reason logged once by each would be counted as
        // two.
        TestSupport::LogCapture log;
        host.step(0.016f);
        host.step(0.016f);
        ASSERT_TRUE(request->isDone());
        EXPECT_THROW((void)TextResourceUtils::require(*request, "Loader"), std::runtime_error);
        EXPECT_EQ(log.count(Engine::Log::Type::error), 1u);
        EXPECT_TRUE(log.contains(c.reason, Engine::Log::Type::error));
    }
}
