/*
 * Runs the "Victory" scene on an offscreen platform and checks a few pixels of the picture it
 * draws. The host is stepped frame by frame until the scene's controller reports that Next is
 * shown; the picture is then saved, and points on the prize icon and the title are read back
 * through their rectangles. The platform belongs to the host, so pixels are read before the host
 * shuts down.
 */
#include "frame/base/utils/SceneUtils.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/scenes/SceneList.h"
#include "puzzle/scenecontrollers/Victory.h"
#include "frame/base/sceneinit/Base.h"
#include "frame/base/sceneinit/ManagerTemplates.h"
#include "support/RecordingMixer.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"
#include "ui/victory/VictoryPrize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;

namespace {

// The pixel lookup flips rows with this height, so the platform and the lookup must share it.
constexpr int width = 1080;
constexpr int height = 1920;
constexpr float frameTime = 1.0f / 60.0f;

} // namespace

// The "Victory" scene started directly (its two test prizes, one star) drawn headless by the
// software renderer once its title has played and Next is up.
TEST(VictorySceneRender, TheTitleAndTheCoinTileAreDrawn) {
    TestSupport::useHeadlessSdlDrivers();
    TestSupport::TempDir dir{TestSupport::TempDir::memoryBase()};
    // The directory is declared before the override and so outlives it: the settings do not point
    // to a deleted folder.
    TestSupport::SettingsOverride settings([&](Engine::Settings& s) {
        s.persistentDataPath = (dir.path() / "data").string();
        s.culture = "en-US";
    });
    Game::Utils::SceneUtils::reset();
    auto created = Engine::OffscreenPlatform::create(width, height);
    ASSERT_TRUE(created);
    // The raw pointer is taken before the move; the host owns the platform from then on.
    auto* platform = created.get();
    Engine::Host host(std::move(created));
    Game::Managers::Audio::Manager::Settings audio;
    audio.mixer = std::make_shared<TestSupport::RecordingMixer>();
    Game::SceneList::registerScenes(host.world(), Game::SceneInit::ManagerTemplates::makeDefault(audio));
    ASSERT_TRUE(host.world().loadScene("Victory"));
    std::shared_ptr<Game::SceneControllers::Victory> victory;
    // At most 900 frames, 15 seconds of scene time. Pending loads are waited for inside the
    // condition, so slow reading does not use up frames.
    ASSERT_TRUE(host.runUntil(
        [&] {
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            auto found = host.world().findObjectsOfType<Game::SceneControllers::Victory>();
            victory = found.size() == 1 ? found.front() : nullptr;
            return victory && victory->getIsNextButtonShown();
        },
        frameTime, 900));
    for (int i = 0; i < 60; ++i) host.step(frameTime);

    platform->requestDraw();
    host.step(frameTime);
    ASSERT_TRUE(platform->hasDrawn());
    const auto picture = std::filesystem::path(LUMETRIA_TEST_OUTPUT_DIR) / "victory-scene.png";
    ASSERT_TRUE(platform->savePng(picture.string()));

    // World y grows upwards while picture rows count from the top: y = 0 is row 1919, and y = 1919
    // is row 0.
    auto pixelAt = [&](const Engine::UI::RectTransform& rect, Engine::Vector2 local) {
        Engine::Vector3 world = rect.localToWorld({local.x, local.y, 0.0f});
        return platform->getPixel(static_cast<int>(std::lround(world.x)), height - 1 - static_cast<int>(std::lround(world.y)));
    };
    // The coin tile's icon: its bright gold middle.
    ASSERT_EQ(victory->getPrizes().size(), 2u);
    auto* icon = Engine::UI::RectTransform::of(victory->getPrizes()[0]->getParts().uiImageIcon->getObject());
    const float iconHeight = icon->getSize().y;
    Color coin = pixelAt(*icon, {0.0f, -iconHeight / 2.0f});
    EXPECT_GT(coin.r, 0.85f);
    EXPECT_GT(coin.g, 0.65f);
    EXPECT_LT(coin.b, 0.5f);
    // The title's one lit star, the left one of three: gold; the middle one stays dim.
    auto* title = Engine::UI::RectTransform::of(victory->getSkeletonTitle().getObject());
    // The offsets are from the title's origin: 190 to the left and 110 - 130 = -20, so slightly
    // below it.
    Color lit = pixelAt(*title, {-190.0f, 110.0f - 130.0f});
    Color dim = pixelAt(*title, {0.0f, 110.0f - 100.0f});
    EXPECT_GT(lit.r, 0.85f);
    EXPECT_GT(lit.g, 0.6f);
    EXPECT_LT(lit.b, 0.4f);
    EXPECT_LT(dim.r, 0.5f);

    // The host shuts down while the plain managers still exist; they are released after it.
    host.shutdown();
    Game::SceneInit::Base::releasePlainManagers();
    Game::Utils::SceneUtils::reset();
}
