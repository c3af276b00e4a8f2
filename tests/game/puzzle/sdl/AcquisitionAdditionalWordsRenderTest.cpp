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
#include "puzzle/ui/game/Crossword.h"
#include "puzzle/ui/game/CrosswordCell.h"
#include "puzzle/ui/game/Letter.h"
#include "puzzle/ui/game/Letters.h"
#include "puzzle/ui/game/AcquisitionAdditionalWordsButtons.h"
#include "puzzle/ui/game/AcquisitionAdditionalWordsNotFoundWordsHiddenWord.h"
#include "puzzle/ui/game/AcquisitionAdditionalWordsNotFoundWordsTable.h"
#include "puzzle/ui/game/AcquisitionAdditionalWordsWindow.h"
#include "ui/UniversalButton.h"
#include "ui/universalwindow/UniversalWindow.h"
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
// renderer: both crossword words dragged on the ring with the hidden word left unfound, so
// the end-of-level offer stands on the screen when the picture is taken.
class AcquisitionRenderTest : public ::testing::Test {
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
    // The picture's pixel at a point of an element's own space (y from the top of the picture).
    Color at(const Engine::Component& element, Vector2 local) const {
        Engine::Vector3 world = Engine::UI::RectTransform::of(element.object())->localToWorld({local.x, local.y, 0.0f});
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

bool differs(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f;
}

} // namespace

TEST_F(AcquisitionRenderTest, TheOfferStandsOverTheWonLevelWithItsCirclesAndBuyButton) {
    auto ring = findOne<Game::UI::Game::Letters>();
    auto window = findOne<Game::UI::Game::AcquisitionAdditionalWordsWindow>();
    ASSERT_TRUE(ring && window);
    Engine::UI::Driver driver(*host);
    auto letterAt = [&](const std::string& letter) {
        for (const auto* uiLetter : ring->getAllUILetters()) {
            if (uiLetter->getLetter() == letter) return Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(uiLetter->object()));
        }
        ADD_FAILURE() << "no letter " << letter;
        return Vector2{};
    };
    const Color background = platform->getPixel(5, height / 2);
    for (const char* word : {"tea", "ate"}) {
        const std::string letters = word;
        driver.press(letterAt(letters.substr(0, 1)));
        driver.move(letterAt(letters.substr(1, 1)));
        driver.move(letterAt(letters.substr(2, 1)));
        driver.release(letterAt(letters.substr(2, 1)));
        run(1.0f);
    }
    // The victory's saves go first; then the offer shows and settles.
    ASSERT_TRUE(host->runUntil(
        [&] {
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            return window->getIsTimerEnabled();
        },
        frameTime, 600));
    run(1.5f);
    const auto* table = window->getParts().uiNotFoundWordsTable;
    ASSERT_EQ(table->getUIHiddenWords().size(), 1u);

    platform->requestDraw();
    host->step(frameTime);
    ASSERT_TRUE(platform->hasDrawn());
    const auto picture = std::filesystem::path(LUMETRIA_TEST_OUTPUT_DIR) / "game-acquisition-offer.png";
    ASSERT_TRUE(platform->savePng(picture.string()));

    // The buy button's face is its green, the frame is lighter than the scene behind it, and
    // the unfound word's first circle shows its orange ring (left edge of the circle, mid-height).
    const auto& buy = *window->getParts().uiButtons->getParts().uiButtonBuyOnCenter;
    const Color buyColor = at(buy, {-150.0f, 0.0f});
    EXPECT_GT(buyColor.g, buyColor.r + 0.2f) << buyColor.r << " " << buyColor.g << " " << buyColor.b;
    EXPECT_GT(buyColor.g, buyColor.b + 0.2f);
    const Color frameColor = at(window->getWindow(), {0.0f, 0.0f});
    EXPECT_TRUE(differs(frameColor, background));
    const auto& circle = *table->getUIHiddenWords().front()->getUILetters().front();
    const float side = circle.getSizeDelta().x;
    const Engine::Vector3 ringPoint = circle.localToWorld({side * (0.5f - 0.42f), side * 0.5f, 0.0f});
    const Color ringColor =
        platform->getPixel(static_cast<int>(std::lround(ringPoint.x)), height - 1 - static_cast<int>(std::lround(ringPoint.y)));
    EXPECT_GT(ringColor.r, ringColor.b + 0.3f) << ringColor.r << " " << ringColor.g << " " << ringColor.b;
    // Its middle is empty: the table's own colour shows through.
    const Engine::Vector3 middle = circle.localToWorld({side * 0.5f, side * 0.5f, 0.0f});
    const Color middleColor =
        platform->getPixel(static_cast<int>(std::lround(middle.x)), height - 1 - static_cast<int>(std::lround(middle.y)));
    EXPECT_TRUE(differs(middleColor, ringColor));
}
