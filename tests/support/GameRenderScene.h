#pragma once

#include "common/LetterString.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/save/Manager.h"
#include "frame/base/utils/SceneUtils.h"
#include "data/utils/ScreenUtils.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "frame/scenes/SceneList.h"
#include "frame/base/sceneinit/Base.h"
#include "frame/base/sceneinit/ManagerTemplates.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "support/HostLoads.h"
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
#include <utility>

namespace TestSupport {

// Which level a `GameRenderScene` plays, and how.
struct GameRenderStart {
    std::string language = "en";
    std::string culture = "en-US";
    int levelPoolNumber = 8;
    int levelNumber = 1;
    // Level 1's lessons would hold the input and dim the scene.
    bool lessonsPassed = false;
    // How long the scene runs after it is loaded, before the test goes on.
    float settleSeconds = 1.0f;
    // The scene drawn, as entered from the other.
    std::string sceneName = "Game";
    std::string enteredFrom = "MainMenu";
};

// A scene ("Game" unless told) drawn headless by the software renderer over a temporary data
// folder, as entered from another (the main menu unless told). A test says which level it plays in its `Start` and changes the
// rest of the model in `prepareModel`, both before the saves load and the scene starts.
class GameRenderScene : public ::testing::Test {
public:
    static constexpr int width = 1080;
    static constexpr int height = 1920;
    static constexpr float frameTime = 1.0f / 60.0f;

    using Start = GameRenderStart;

protected:
    using Model = Korvalin::Lumetria::Game::Managers::InternalData::Manager;

    explicit GameRenderScene(Start start = {}) : start_(std::move(start)) {}

    virtual void prepareModel(Model& /*model*/) {}

    void SetUp() override {
        namespace Game = Korvalin::Lumetria::Game;
        useHeadlessSdlDrivers();
        settings_.emplace([&](Engine::Settings& s) {
            s.persistentDataPath = (dir_.path() / "data").string();
            s.culture = start_.culture;
            Game::Utils::ScreenUtils::applyLayout(s);
        });
        Game::Utils::SceneUtils::reset();
        auto created = Engine::OffscreenPlatform::create(width, height);
        ASSERT_TRUE(created);
        platform = created.get();
        host = std::make_unique<Engine::Host>(std::move(created));

        model = std::make_unique<Model>();
        model->setLanguageID(start_.language);
        model->setLevelPoolNumber(start_.levelPoolNumber);
        model->setLevelNumber(start_.levelNumber);
        if (start_.lessonsPassed) {
            model->setIsTutorialLevel1Passed(true);
            model->setIsTutorialDictionaryHintPassed(true);
        }
        prepareModel(*model);
        saves = std::make_unique<Game::Managers::Save::Manager>();
        saves->init();
        runToEnd(saves->loadAsync());
        localization = std::make_unique<Game::Managers::Localization::Manager>();
        runToEnd(localization->loadAsync());

        Game::Managers::Audio::Manager::Settings audio;
        audio.mixer = std::make_shared<RecordingMixer>();
        openScene(Game::SceneInit::ManagerTemplates::makeDefault(audio));
        if (HasFatalFailure()) return;
        run(start_.settleSeconds);
    }
    // The game's scenes, and the start's scene as entered from the start's scene before it.
    virtual void openScene(const Korvalin::Lumetria::Game::SceneInit::ManagerTemplates& templates) {
        namespace Game = Korvalin::Lumetria::Game;
        Game::SceneList::registerScenes(host->world(), templates);
        Game::Utils::SceneUtils::assumeEnteredFrom(start_.enteredFrom);
        ASSERT_TRUE(host->world().loadScene(start_.sceneName));
    }
    void TearDown() override {
        namespace Game = Korvalin::Lumetria::Game;
        if (host) host->shutdown();
        Game::SceneInit::Base::releasePlainManagers();
        Game::Utils::SceneUtils::reset();
    }

    template <typename T>
    void runToEnd(Engine::Async<T> task) {
        runOnHostToEnd(*host, task, frameTime);
    }
    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += frameTime) {
            Engine::ResourceDatabase::waitForPendingLoads();
            host->step(frameTime);
        }
    }
    template <typename T>
    std::shared_ptr<T> findOne() {
        auto found = host->world().template findObjectsOfType<T>();
        return found.size() == 1 ? found.front() : nullptr;
    }

    // Presses the ring's first letter of word, moves over the others in turn and lets go on the last.
    void dragOnRing(const Korvalin::Lumetria::Game::UI::Game::Letters& ring, const Korvalin::Common::LetterString& word) {
        auto letterAt = [&](const std::string& letter) {
            for (const auto* uiLetter : ring.getAllUILetters()) {
                if (uiLetter->getLetter() == letter) return Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(uiLetter->object()));
            }
            ADD_FAILURE() << "no letter " << letter;
            return Engine::Vector2{};
        };
        Engine::UI::Driver driver(*host);
        driver.press(letterAt(word.getLetter(0)));
        for (int i = 1; i < word.getLettersCount(); ++i) driver.move(letterAt(word.getLetter(i)));
        driver.release(letterAt(word.getLetter(word.getLettersCount() - 1)));
    }

    // Draws one frame and, given a file name, keeps the picture in the test output folder.
    ::testing::AssertionResult draw(const char* fileName = nullptr) {
        platform->requestDraw();
        host->step(frameTime);
        if (!platform->hasDrawn()) return ::testing::AssertionFailure() << "nothing was drawn";
        if (fileName) {
            const auto picture = std::filesystem::path(LUMETRIA_TEST_OUTPUT_DIR) / fileName;
            if (!platform->savePng(picture.string())) return ::testing::AssertionFailure() << "cannot write " << picture;
        }
        return ::testing::AssertionSuccess();
    }

    // The picture's pixel under a point of the scene (y up, as the rectangles have it).
    Engine::Color at(Engine::Vector2 world) const {
        return platform->getPixel(static_cast<int>(std::lround(world.x)), height - 1 - static_cast<int>(std::lround(world.y)));
    }
    // The picture's pixel at a point of an element's own space.
    Engine::Color at(const Engine::Component& element, Engine::Vector2 local) const {
        const Engine::Vector3 world = Engine::UI::RectTransform::of(element.object())->localToWorld({local.x, local.y, 0.0f});
        return at(Engine::Vector2{world.x, world.y});
    }
    // The picture's pixel at the centre of an object's rectangle.
    Engine::Color at(const Engine::Object& object) const { return at(centreOf(object)); }

    static Engine::Vector2 centreOf(const Engine::Object& object) {
        return Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(&object));
    }
    static bool differs(Engine::Color a, Engine::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f;
    }
    static bool near(Engine::Color a, Engine::Color b, float tolerance) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < tolerance;
    }
    static float brightness(Engine::Color c) { return c.r + c.g + c.b; }

    Engine::OffscreenPlatform* platform = nullptr;
    std::unique_ptr<Engine::Host> host;
    std::unique_ptr<Model> model;
    std::unique_ptr<Korvalin::Lumetria::Game::Managers::Save::Manager> saves;
    std::unique_ptr<Korvalin::Lumetria::Game::Managers::Localization::Manager> localization;

private:
    Start start_;
    TempDir dir_{TempDir::memoryBase()};
    std::optional<SettingsOverride> settings_;
};

} // namespace TestSupport
