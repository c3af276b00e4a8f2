/*
 * Runs the settings and language windows inside the real main menu scene, with no network and a
 * save folder of its own. The fixture writes a save file, loads the scene, waits for the menu and
 * then looks up the window and the window stack. Tests act through clicks or the windows' own
 * methods, step the host until animations and background work are done, then compare the stack,
 * the model, the save data and the opened addresses. Changing the language loads the scene again,
 * so anything looked up before it has to be looked up afresh.
 */
#include "ui/settings/SettingsWindow.h"

#include "data/internaldata/Manager.h"
#include "data/save/Entity.h"
#include "data/save/FileUtils.h"
#include "data/save/Manager.h"
#include "engine/core/Application.h"
#include "engine/core/NullSystemServices.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Text.h"
#include "frame/base/window/DarknessScreen.h"
#include "frame/base/window/Manager.h"
#include "menu/scenecontrollers/MainMenu.h"
#include "support/GameScenes.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"
#include "ui/UniversalButton.h"
#include "ui/language/LanguageWindow.h"
#include "ui/universalcheckbox/UniversalCheckBox.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::UI::Settings::SettingsWindow;

// The main menu as the first scene of an offline start: its compact start-up loads the save
// files of a new player who was taught the menu's first lesson; a group page is set.
class SettingsWindowTest : public TestSupport::GameScenes {
protected:
    // The order matters: the services and the save file must be in place before loadScene, because
    // the scene's start-up reads both. A failed ASSERT here skips the test body, but TearDown
    // still runs.
    void SetUp() override {
        services = std::make_shared<Engine::NullSystemServices>();
        Engine::Application::setServices(services);
        const auto saved = dir.path() / "Saved";
        std::filesystem::create_directories(saved);
        // The file starts with a UTF-8 byte order mark and an empty line, followed by one
        // key=value pair per line. Sounds are on here, which the sound test relies on as its
        // starting state.
        TestSupport::writeBytes(saved / "Common.txt", "\xEF\xBB\xBF\nlanguageID=en\nisSounds=true\nisMusic=true\nisTutorialPlayPassed=true");
        registerGameScenes();
        ASSERT_TRUE(host.world().loadScene(sceneName()));
        ASSERT_TRUE(runUntilActive(sceneName()));
        // The scene is active before its compact start-up ends; the menu shows after that.
        auto isMenuShown = [this] {
            auto menu = findOne<Game::SceneControllers::MainMenu>();
            return menu && menu->getIsSceneShown();
        };
        // The wait is bounded: 600 steps of 1/60 s are ten seconds of host time, however long the
        // loads take on the clock.
        for (int i = 0; i < 600 && !isMenuShown(); ++i) run(1.0f / 60.0f);
        run(0.5f);
        ASSERT_TRUE(Game::Managers::Save::Manager::getInstance()->getCommonEntity());
        settings = findOne<SettingsWindow>();
        ASSERT_TRUE(settings);
        stack = Game::Managers::Window::Manager::getInstance();
        ASSERT_TRUE(stack);
        driver = std::make_unique<Engine::UI::Driver>(host);
    }
    static const char* sceneName() { return "MainMenu"; }
    // The driver may still be empty here if SetUp stopped early; resetting an empty pointer does
    // nothing. Clearing the services keeps this test's recorder from serving the next one.
    void TearDown() override {
        driver.reset();
        Engine::Application::setServices(nullptr);
    }
    // Turns seconds into whole frames, rounded to the nearest: 0.5 s gives 30 frames, and 1/60 s
    // gives 1.0 + 0.5, cut to 1.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            // Loads and file work are finished before each frame, so a result depends on the
            // number of frames and not on the speed of the disk.
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            host.step(1.0f / 60.0f);
        }
    }
    void click(Game::UI::UniversalButton& button) {
        driver->clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(button.getObject())));
    }
    // The second of frames lets the opening animation end, so callers can test for the shown state
    // straight away. The ASSERT leaves only this helper, not the calling test.
    void openSettings() {
        ASSERT_TRUE(driver->click("Canvas/ButtonSettings"));
        run(1.0f);
    }
    bool isShown(Game::UI::UniversalWindow::UniversalWindowLogic& logic) const {
        return logic.getWindow().getAnimVisibilityState() == Game::Enums::UI::Anim::VisibilityState::shown;
    }

    TestSupport::TempDir dir;
    // The lambda reads dir, so dir must stay declared above this member: members are built in the
    // order of declaration.
    TestSupport::SettingsOverride dataFolder{[this](Engine::Settings& s) {
        s.persistentDataPath = dir.path().string();
        s.extra[SettingsWindow::groupUrlSetting] = "https://example.org/lumetria";
    }};
    std::shared_ptr<Engine::NullSystemServices> services;
    std::shared_ptr<SettingsWindow> settings;
    // Not owned. It belongs to the loaded scene's start-up, so a test that reloads the menu must
    // fetch it again before using it.
    Game::Managers::Window::Manager* stack = nullptr;
    std::unique_ptr<Engine::UI::Driver> driver;
};

TEST_F(SettingsWindowTest, AnOfflineFirstStartShowsLocalAndSwitchesSoundAtOnce) {
    openSettings();
    EXPECT_TRUE(isShown(*settings));
    EXPECT_EQ(stack->getCount(), 1u);
    EXPECT_EQ(settings->getParts().uiTextID->getText(), "local");
    EXPECT_FALSE(settings->getParts().uiButtonConnect->getObject()->isActiveSelf());
    auto* model = Game::Managers::InternalData::Manager::getInstance();
    ASSERT_TRUE(model->getIsSoundsEnabled());
    auto& sound = *settings->getParts().uiCheckBoxSound;
    EXPECT_TRUE(sound.getIsChecked());
    // Calls the switch's handler directly, without a pointer click; the next two checks follow
    // with no frame in between, so the model and the mixer must change within this call.
    sound.onSwitchPressed();
    EXPECT_FALSE(model->getIsSoundsEnabled());
    // A missing mixer value falls back to 0, which differs from -80 and so fails the check.
    EXPECT_FLOAT_EQ(mixer->getFloat("SoundsVolume").value_or(0.0f), -80.0f);
    run(0.5f);
    auto common = Game::Managers::Save::Manager::getInstance()->getCommonEntity();
    ASSERT_TRUE(common);
    EXPECT_EQ(common->getString("isSounds"), "false");
    // Reads the file afresh, since the entity in memory could hold the new value without its ever
    // having been written.
    auto onDisk = Game::Managers::Save::Entity::load(Game::Managers::Save::FileUtils::getFullCommonFileName());
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->getString("isSounds"), "false");
}

TEST_F(SettingsWindowTest, TheGroupButtonOpensThePageOnceAfterSeveralOpenings) {
    // Opening and closing three times would pile up click handlers if each opening added one; the
    // single click after the fourth opening would then open the page several times.
    for (int round = 0; round < 3; ++round) {
        openSettings();
        settings->hideAnim();
        run(1.0f);
        EXPECT_EQ(stack->getCount(), 0u);
    }
    openSettings();
    click(*settings->getParts().uiButtonGroup);
    run(0.2f);
    // Comparing the whole list checks the address and the count together: a second entry would
    // fail it.
    EXPECT_EQ(services->getOpenedUrls(), std::vector<std::string>{"https://example.org/lumetria"});
}

TEST_F(SettingsWindowTest, TheSameLanguageShowsTheSettingsAgainAndAnotherOneClosesBoth) {
    auto* model = Game::Managers::InternalData::Manager::getInstance();
    auto& language = *settings->getLanguageWindow();
    int changed = 0;
    language.setChangedLanguageEvent([&] { ++changed; });
    const std::string current = model->getLanguageID();
    const auto storedBefore = Game::Managers::Save::Manager::getInstance()->getCommonEntity()->getString("languageID");
    openSettings();
    click(*settings->getParts().uiButtonLanguage);
    run(1.0f);
    // The settings window stays on the stack beneath the language window, though it is no longer
    // shown; that is how it can come back later.
    EXPECT_EQ(stack->getCount(), 2u);
    EXPECT_TRUE(isShown(language));
    EXPECT_FALSE(isShown(*settings));

    // The language in use: the settings window comes back, nothing is sent or reloaded.
    auto english = driver->find("Canvas/LanguageWindow/Content/English/Button");
    auto russian = driver->find("Canvas/LanguageWindow/Content/Russian/Button");
    ASSERT_TRUE(english && russian);
    // The pair follows the language in use: with "en", same is the English button and other the
    // Russian one.
    auto& same = *(current == "ru" ? russian : english)->getComponent<Game::UI::UniversalButton>();
    auto& other = *(current == "ru" ? english : russian)->getComponent<Game::UI::UniversalButton>();
    click(same);
    run(1.0f);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(stack->getCount(), 1u);
    EXPECT_TRUE(isShown(*settings));
    auto common = Game::Managers::Save::Manager::getInstance()->getCommonEntity();
    EXPECT_EQ(common->getString("languageID"), storedBefore);
    EXPECT_EQ(model->getLanguageID(), current);

    click(*settings->getParts().uiButtonLanguage);
    run(1.0f);
    click(other);
    run(1.5f);
    const std::string chosen = current == "ru" ? "en" : "ru";
    EXPECT_EQ(model->getLanguageID(), chosen);
    EXPECT_EQ(changed, 1);
    // The menu comes again in the new language, with its own stack and windows.
    ASSERT_TRUE(host.runUntil(
        [&] {
            TestSupport::waitForBackgroundWork();
            return std::count(activated.begin(), activated.end(), "MainMenu") == 2;
        },
        1.0f / 60.0f, 600));
    run(0.5f);
    // Both members still refer to the first scene's objects and must be replaced before the checks
    // below.
    stack = Game::Managers::Window::Manager::getInstance();
    settings = findOne<SettingsWindow>();
    ASSERT_TRUE(stack && settings);
    EXPECT_EQ(stack->getCount(), 0u);
    EXPECT_FALSE(isShown(*settings));
    EXPECT_FALSE(stack->getDarknessScreen()->object()->isActiveSelf());
    // This entity was fetched before the reload, so the check also shows that the choice was
    // stored in that same object.
    EXPECT_EQ(common->getString("languageID"), chosen);
    // The texts are those of the new language.
    Engine::UI::Driver newDriver(host);
    auto title = newDriver.find("Canvas/SettingsWindow/Content/Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getComponent<Engine::UI::Text>()->getText(), chosen == "ru" ? "Настройки" : "Settings");
}

} // namespace
