#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/save/Manager.h"
#include "data/utils/SceneUtils.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/RectTransform.h"
#include "frame/SceneList.h"
#include "frame/sceneinit/Base.h"
#include "frame/sceneinit/ManagerTemplates.h"
#include "puzzle/scenecontrollers/GameSceneTutorial.h"
#include "puzzle/ui/game/Letter.h"
#include "puzzle/ui/game/Letters.h"
#include "puzzle/ui/game/LettersLines.h"
#include "support/RecordingMixer.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"
#include "ui/tutorial/Controller.h"
#include "ui/tutorial/Hand.h"
#include "ui/tutorial/levels/Level1.h"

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

// Level 1 of a new English player drawn headless by the software renderer while the lesson's
// hand demonstrates its word on the ring over the dark scene.
class TutorialRenderTest : public ::testing::Test {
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
    template <typename T>
    std::shared_ptr<T> findOne() {
        auto found = host->world().findObjectsOfType<T>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The picture's pixel at a world point (y from the top of the picture).
    Color at(Vector2 world) const {
        return platform->getPixel(static_cast<int>(std::lround(world.x)), height - 1 - static_cast<int>(std::lround(world.y)));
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

float brightness(Color c) { return c.r + c.g + c.b; }
bool near(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < tolerance;
}
Vector2 worldOf(const Engine::Object* object) {
    auto position = Engine::UI::RectTransform::of(object)->getPosition();
    return {position.x, position.y};
}

} // namespace

TEST_F(TutorialRenderTest, TheLevelOneHandDrawsItsBandOnTheLiftedRingOverTheDarkScene) {
    // The scene starts and chooses its lessons.
    for (int i = 0; i < 30; ++i) {
        Engine::ResourceDatabase::waitForPendingLoads();
        host->step(frameTime);
    }
    auto tutorial = findOne<Game::UI::Tutorial::Controller>();
    auto ring = findOne<Game::UI::Game::Letters>();
    auto hand = findOne<Game::UI::Tutorial::Hand>();
    ASSERT_TRUE(tutorial && ring && hand);
    auto* lesson = dynamic_cast<Game::UI::Tutorial::Levels::Level1*>(tutorial->getMainTutorialLevel());
    ASSERT_NE(lesson, nullptr);
    const auto& letters = lesson->getWordLetters();
    ASSERT_GE(letters.size(), 2u);
    auto* lines = ring->getParts().uiLettersLines;
    // Well into the glide from the first letter to the second: the band is longer than two
    // letter radii.
    const float radius = letters[0]->getSize().x * 0.5f;
    ASSERT_TRUE(host->runUntil(
        [&] {
            Engine::ResourceDatabase::waitForPendingLoads();
            if (!hand->getIsMoveAnimating() || hand->getCurrentPosIndex() != 0) return false;
            Vector2 offset = hand->getMoveOffset();
            return std::sqrt(offset.x * offset.x + offset.y * offset.y) > 2.6f * radius;
        },
        frameTime, 600));
    ASSERT_TRUE(lines->getIsPointerStarting());

    platform->requestDraw();
    host->step(frameTime);
    ASSERT_TRUE(platform->hasDrawn());
    const auto picture = std::filesystem::path(LUMETRIA_TEST_OUTPUT_DIR) / "tutorial-level1-hand.png";
    ASSERT_TRUE(platform->savePng(picture.string()));

    // The scene is dark away from the ring; the hand is bright where it is; the first letter
    // is drawn undarkened; the band runs orange from the first letter towards the hand.
    const Color dark = platform->getPixel(5, height / 2);
    EXPECT_LT(brightness(dark), 0.2f) << dark.r << " " << dark.g << " " << dark.b;
    const Vector2 handAt = worldOf(hand->object());
    const Color handColor = at(handAt);
    EXPECT_GT(brightness(handColor), 2.4f) << handColor.r << " " << handColor.g << " " << handColor.b;
    const Vector2 first = worldOf(letters[0]->object());
    EXPECT_GT(brightness(at(first)), brightness(dark) + 0.5f);
    const Vector2 toHand = handAt - first;
    const float length = std::sqrt(toHand.x * toHand.x + toHand.y * toHand.y);
    ASSERT_GT(length, 2.0f * radius);
    const Vector2 onBand = first + toHand * ((radius * 1.4f) / length);
    const Color band = at(onBand);
    EXPECT_TRUE(near(band, Game::UI::Game::LettersLines::color, 0.25f)) << band.r << " " << band.g << " " << band.b;
}
