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
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "services/shop/ShopControlPanel.h"
#include "services/shop/ShopScreen.h"
#include "ui/UniversalButton.h"
#include "support/RecordingMixer.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

constexpr int width = 1080;
constexpr int height = 1920;
constexpr float frameTime = 1.0f / 60.0f;

// Level 1 of a new English player in the "Game" scene drawn headless by the software
// renderer, with the shop opened by the coin panel's shop button.
class ShopRenderTest : public ::testing::Test {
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
        model->setLevelNumber(1);
        // Level 1's lesson would hold the input; it was taught already.
        model->setIsTutorialLevel1Passed(true);
        model->setIsTutorialDictionaryHintPassed(true);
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
    template <typename T>
    std::shared_ptr<T> findOne() {
        auto found = host->world().findObjectsOfType<T>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The picture's pixel at a point of the reference screen (y from the top of the picture).
    Color at(const Engine::Object& object) const {
        Vector2 centre = Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(&object));
        return platform->getPixel(static_cast<int>(std::lround(centre.x)), height - 1 - static_cast<int>(std::lround(centre.y)));
    }
    void draw(const char* fileName) {
        platform->requestDraw();
        host->step(frameTime);
        EXPECT_TRUE(platform->hasDrawn());
        if (fileName) {
            EXPECT_TRUE(platform->savePng((std::filesystem::path(LUMETRIA_TEST_OUTPUT_DIR) / fileName).string()));
        }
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

bool differs(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f;
}

} // namespace

TEST_F(ShopRenderTest, TheOpenShopCoversTheSceneAndShowsItsCaptionPanelAndBackButton) {
    auto game = findOne<Game::SceneControllers::Game>();
    ASSERT_TRUE(game);
    auto* board = dynamic_cast<Game::SceneControllers::GameSceneBoard*>(game->getBoard());
    ASSERT_TRUE(board && board->getShopScreen());
    auto* shop = board->getShopScreen();
    const auto& parts = shop->getParts();
    ASSERT_TRUE(parts.uiContent && parts.uiButtonBack && parts.uiShopControlPanel && parts.uiTextCaption);

    // Before: the grid's place shows the scene.
    draw(nullptr);
    const Color sceneAtContent = at(*parts.uiContent->object());
    Engine::UI::Driver driver(*host);
    ASSERT_TRUE(driver.click("Canvas/ShopControlPanel/ButtonShop"));
    run(1.0f);
    ASSERT_TRUE(shop->getIsOpened());
    draw("game-shop-open.png");

    const Color content = at(*parts.uiContent->object());
    const Color screen = platform->getPixel(5, height / 2);
    // The shop's own coin panel stands in the top-right corner, where the scene's one is.
    const Vector2 panelCentre = Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(parts.uiShopControlPanel->object()));
    EXPECT_GT(panelCentre.x, width * 0.7f);
    EXPECT_LT(panelCentre.x, static_cast<float>(width));
    EXPECT_GT(panelCentre.y, height * 0.9f);
    const Color panel = at(*parts.uiShopControlPanel->object());
    const Color back = at(*parts.uiButtonBack->object());
    EXPECT_TRUE(differs(content, sceneAtContent)) << content.r << " " << content.g << " " << content.b;
    EXPECT_TRUE(differs(content, screen));
    EXPECT_TRUE(differs(panel, screen));
    EXPECT_TRUE(differs(back, screen));
    // The screen's own colour over the whole layer, edge to edge.
    EXPECT_FALSE(differs(screen, platform->getPixel(width - 5, 200)));
    EXPECT_NEAR(screen.b, 0.24f, 0.03f);
}
