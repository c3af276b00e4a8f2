#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/save/Manager.h"
#include "data/utils/SceneUtils.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "frame/SceneList.h"
#include "frame/sceneinit/Base.h"
#include "frame/sceneinit/ManagerTemplates.h"
#include "puzzle/ui/game/HintZipperAnim.h"
#include "support/RecordingMixer.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

constexpr int width = 1080;
constexpr int height = 1920;
constexpr float frameTime = 1.0f / 60.0f;

bool differs(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f; }

// Level 9 of an English player with a zipper in stock (past the lessons, which hide the hint
// buttons on the first levels), drawn headless by the software renderer while the zipper's
// fliers are on their way.
class HintZipperRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::useHeadlessSdlDrivers();
        settings_.emplace([&](Engine::Settings& s) {
            s.persistentDataPath = (dir_.path() / "data").string();
            s.culture = "en-US";
        });
        Game::Utils::SceneUtils::reset();
        auto created = Engine::OffscreenPlatform::create(width, height);
        ASSERT_TRUE(created);
        platform = created.get();
        host = std::make_unique<Engine::Host>(std::move(created));

        model = std::make_unique<Game::Managers::InternalData::Manager>();
        model->setLanguageID("en");
        model->setLevelPoolNumber(8);
        model->setLevelNumber(9);
        model->setMaxLevelNumber(9);
        model->setHintZipperCount(1);
        saves = std::make_unique<Game::Managers::Save::Manager>();
        saves->init();
        runToEnd(saves->loadAsync());
        localization = std::make_unique<Game::Managers::Localization::Manager>();
        runToEnd(localization->loadAsync());

        Game::Managers::Audio::Manager::Settings audio;
        audio.mixer = std::make_shared<TestSupport::RecordingMixer>();
        Game::SceneList::registerScenes(host->world(), Game::SceneInit::ManagerTemplates::makeDefault(audio));
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host->world().loadScene("Game"));
        run(1.0f);
    }
    void TearDown() override {
        host->shutdown();
        Game::SceneInit::Base::releasePlainManagers();
        Game::Utils::SceneUtils::reset();
    }

    template <typename T>
    void runToEnd(Engine::Async<T> task) {
        ASSERT_TRUE(host->runUntil(
            [&] {
                Engine::ResourceDatabase::waitForPendingLoads();
                Engine::Worker::io().waitIdle();
                return task.isDone();
            },
            frameTime, 600));
        task.result();
    }
    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += frameTime) {
            Engine::ResourceDatabase::waitForPendingLoads();
            host->step(frameTime);
        }
    }
    void draw() {
        platform->requestDraw();
        host->step(frameTime);
        ASSERT_TRUE(platform->hasDrawn());
    }
    // The pixel under a screen point (y from the bottom of the screen).
    Color pixel(Vector2 screen) const {
        return platform->getPixel(static_cast<int>(std::lround(screen.x)), height - 1 - static_cast<int>(std::lround(screen.y)));
    }

    Engine::OffscreenPlatform* platform = nullptr;
    std::unique_ptr<Engine::Host> host;
    std::unique_ptr<Game::Managers::InternalData::Manager> model;
    std::unique_ptr<Game::Managers::Save::Manager> saves;
    std::unique_ptr<Game::Managers::Localization::Manager> localization;

private:
    TestSupport::TempDir dir_{TestSupport::TempDir::memoryBase()};
    std::optional<TestSupport::SettingsOverride> settings_;
};

} // namespace

TEST_F(HintZipperRenderTest, TheZippersFliersAreDrawnOnTheirWayToTheirCells) {
    Engine::UI::Driver driver(*host);
    ASSERT_TRUE(driver.click("Canvas/zipperHintButton"));
    // Part of the way: each flier is off its edge and short of its cell.
    run(0.3f);
    auto fliers = host->world().findObjectsOfType<Game::UI::Game::HintZipperAnim>();
    ASSERT_EQ(fliers.size(), 3u);
    std::vector<Vector2> places;
    for (const auto& flier : fliers) {
        ASSERT_TRUE(flier->getIsFlying());
        const Engine::Vector3 at = Engine::UI::RectTransform::of(flier->object())->getPosition();
        places.push_back({at.x, at.y});
    }
    draw();
    const auto picture = std::filesystem::path(LUMETRIA_TEST_OUTPUT_DIR) / "game-zipper-in-flight.png";
    ASSERT_TRUE(platform->savePng(picture.string()));
    std::vector<Color> drawn;
    for (Vector2 place : places) drawn.push_back(pixel(place));

    // The same points once the fliers have landed and gone show the scene beneath them.
    run(2.0f);
    EXPECT_TRUE(host->world().findObjectsOfType<Game::UI::Game::HintZipperAnim>().empty());
    draw();
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        const Color flier = drawn[i];
        EXPECT_TRUE(differs(flier, pixel(places[i]))) << flier.r << " " << flier.g << " " << flier.b;
        // The flier's blue body or its pale bolt.
        EXPECT_GT(flier.b, 0.6f);
    }
}
