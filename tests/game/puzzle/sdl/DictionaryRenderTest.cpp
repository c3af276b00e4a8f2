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
#include "puzzle/scenecontrollers/GameSceneWordDescriptionDictionary.h"
#include "puzzle/ui/game/Letter.h"
#include "puzzle/ui/game/Letters.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWindow.h"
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

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

constexpr int width = 1080;
constexpr int height = 1920;
constexpr float frameTime = 1.0f / 60.0f;
const std::string windowPath = std::string("Canvas/") + Game::SceneControllers::GameSceneWordDescriptionDictionary::windowName;

bool differs(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f; }

// Level 1 of a new English player drawn headless by the software renderer: "tea" dragged on
// the ring, then the dictionary opened with its "?" button and the picture taken.
class DictionaryRenderTest : public ::testing::Test {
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
        // Level 1's lesson would dim the scene; it was taught already.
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
    // The picture's pixel at the centre of an element found by path, moved by offset (y up).
    Color centreOf(const std::string& path, Vector2 offset = {}) const {
        Engine::UI::Driver driver(*host);
        auto* rect = driver.findRect(path);
        EXPECT_TRUE(rect) << path;
        if (!rect) return {};
        Vector2 centre = Engine::UI::Driver::centreOf(*rect);
        return platform->getPixel(static_cast<int>(std::lround(centre.x + offset.x)),
                                  height - 1 - static_cast<int>(std::lround(centre.y + offset.y)));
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

TEST_F(DictionaryRenderTest, TheOpenDictionaryShowsItsTabsEntriesAndButtons) {
    auto rings = host->world().findObjectsOfType<Game::UI::Game::Letters>();
    ASSERT_EQ(rings.size(), 1u);
    Engine::UI::Driver driver(*host);
    auto letterAt = [&](const std::string& letter) {
        for (const auto* uiLetter : rings.front()->getAllUILetters()) {
            if (uiLetter->getLetter() == letter) return Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(uiLetter->object()));
        }
        ADD_FAILURE() << "no letter " << letter;
        return Vector2{};
    };
    driver.press(letterAt("t"));
    driver.move(letterAt("e"));
    driver.move(letterAt("a"));
    driver.release(letterAt("a"));
    run(1.0f);
    // Level 1 keeps the "?" button out of sight until its lesson; this is what it calls.
    auto controllers = host->world().findObjectsOfType<Game::SceneControllers::Game>();
    ASSERT_EQ(controllers.size(), 1u);
    controllers.front()->onButtonWordDescriptionDictionaryClicked();
    run(1.0f);
    auto windows = host->world().findObjectsOfType<Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWindow>();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_TRUE(windows.front()->getIsShown());

    platform->requestDraw();
    host->step(frameTime);
    ASSERT_TRUE(platform->hasDrawn());
    const auto picture = std::filesystem::path(LUMETRIA_TEST_OUTPUT_DIR) / "game-dictionary.png";
    ASSERT_TRUE(platform->savePng(picture.string()));

    // The dimmed scene at the screen's edge; the window's entries, its active and inactive
    // tabs and the closed word's first circle stand out from it and from each other.
    const Color dimmed = platform->getPixel(5, height / 2);
    const Color leftTab = centreOf(windowPath + "/Content/Tabs/LeftTab", {-60.0f, 0.0f});
    const Color rightTab = centreOf(windowPath + "/Content/Tabs/RightTab", {-60.0f, 0.0f});
    EXPECT_TRUE(differs(leftTab, dimmed));
    EXPECT_TRUE(differs(leftTab, rightTab)) << leftTab.r << " " << leftTab.g << " " << leftTab.b;
    const Color list = centreOf(windowPath + "/Content/Words/Crossword", {0.0f, -300.0f});
    EXPECT_TRUE(differs(list, dimmed));
    std::string closedCircle;
    for (int i = 0; i < 2; ++i) {
        const std::string circle = windowPath + "/Content/Words/Crossword/Content/Item" + std::to_string(i) + "/Circles/Circle0";
        if (driver.find(circle) && driver.find(circle)->isActiveInHierarchy()) closedCircle = circle;
    }
    ASSERT_FALSE(closedCircle.empty()) << driver.dump(windowPath + "/Content/Words/Crossword");
    const Color circle = centreOf(closedCircle);
    EXPECT_TRUE(differs(circle, Color::white())) << circle.r << " " << circle.g << " " << circle.b;
    EXPECT_TRUE(differs(circle, dimmed));
}
