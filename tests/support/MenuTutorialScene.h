/*
 * Builds a four-button menu scene and runs a tutorial on it, so that a test can open it with
 * openMenu and then ask the finders what is on screen. registerScenes hands over builders; the
 * buttons, the tutorial layer and the Menu component are made when the scene loads. Menu then
 * wires the buttons, starts the tutorial and shows the scene, in that order. A press of Play ends
 * the tutorial and loads the second scene, while the other buttons report their element to the
 * tutorial controller. The result of starting the tutorial decides whether the controller hears of
 * the scene's showing and ending.
 */
#pragma once

#include "data/Constants.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/save/FileUtils.h"
#include "data/time/Manager.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "frame/base/scenecontrollers/Base.h"
#include "frame/scenes/sceneinit/MainMenu.h"
#include "menu/interfaces/tutorial2/IElement.h"
#include "menu/scenecontrollers/MainMenuSceneTutorial.h"
#include "menu/ui/tutorial2/Controller.h"
#include "menu/ui/tutorial2/DarkPanel.h"
#include "menu/ui/tutorial2/Element.h"
#include "menu/ui/tutorial2/Screen.h"
#include "menu/ui/tutorial2/Window.h"
#include "support/GameSceneFixture.h"
#include "support/SettingsOverride.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

namespace MenuTutorialTypes {
namespace Game = Korvalin::Lumetria::Game;
using Game::SceneControllers::MainMenuSceneTutorial;
using TutorialController = Game::UI::Tutorial2::Controller;
using TutorialElement = Game::UI::Tutorial2::Element;
using TutorialScreen = Game::UI::Tutorial2::Screen;
using TutorialWindow = Game::UI::Tutorial2::Window;
} // namespace MenuTutorialTypes

// A small main menu on the real scene machinery: the four buttons a menu tutorial teaches,
// each marked with its element, under the real tutorial layer. It plays the menu's part: it
// starts the tutorial of its name, tells it the scene is shown, reports the daily-word,
// backgrounds and tournament buttons when they are used, and ends the tutorial with the scene
// when Play is pressed, leaving for "Elsewhere" a quarter of a second later.
class MenuTutorialScene : public GameSceneFixture {
public:
    // In seconds. After a press of Play a test has to step past this before the next scene is even
    // asked for.
    static constexpr float leaveDelay = 0.25f;

    // The name is also what the missing and inactive lists are matched against. The order of the
    // table below matters: Play has to stay first, because Menu gives index 0 the leaving handler
    // and the other indices the reporting one.
    struct ButtonDesc {
        const char* name;
        const char* caption;
        Engine::Vector2 position;
        Engine::Vector2 size;
    };
    // In layout units from the middle of the 1080 x 1920 layout.
    static constexpr std::array<ButtonDesc, 4> buttons{{
        {MenuTutorialTypes::MainMenuSceneTutorial::playButtonID, "Play", {0.0f, -560.0f}, {600.0f, 160.0f}},
        {MenuTutorialTypes::MainMenuSceneTutorial::dailyWordButtonID, "Word", {-360.0f, 560.0f}, {240.0f, 160.0f}},
        {MenuTutorialTypes::MainMenuSceneTutorial::backgroundsButtonID, "Art", {360.0f, 560.0f}, {240.0f, 160.0f}},
        {MenuTutorialTypes::MainMenuSceneTutorial::tournamentButtonID, "Cup", {0.0f, 240.0f}, {240.0f, 160.0f}},
    }};
    // A frame a quarter larger than its button, round the button's shadow too.
    static constexpr float frameScale = 1.25f;
    // Turns layout units into shares of the reference screen. The button's x position plays no
    // part in the result.
    static MenuTutorialTypes::TutorialElement::Settings frameOf(const ButtonDesc& button) {
        MenuTutorialTypes::TutorialElement::Settings settings;
        constexpr auto reference = Korvalin::Lumetria::Game::Constants::referenceScreenSize;
        const auto height = static_cast<float>(reference.y);
        // Moves the origin from the middle of the layout to the edge at minus half its height,
        // then scales: Play at -560 gives (960 - 560) / 1920, about 0.21, and a button at 560
        // gives about 0.79.
        settings.y = (height * 0.5f + button.position.y) / height;
        // For Play this is 600 * 1.25 / 1080, about 0.69 of the screen's width.
        settings.width = button.size.x * frameScale / static_cast<float>(reference.x);
        // Width over height, 600 / 160 = 3.75 for Play. frameScale is left out because it would
        // cancel if both sides grew by it.
        settings.heightRatio = button.size.x / button.size.y;
        return settings;
    }

    // Holds raw pointers to buttons of the same scene, null where a button was left out, so
    // startController tests each one before using it.
    class Menu final : public Korvalin::Lumetria::Game::SceneControllers::Base,
                       public Korvalin::Lumetria::Game::Interfaces::Tutorial2::IElement {
    public:
        Menu(std::string tutorialName, MenuTutorialTypes::MainMenuSceneTutorial layer,
             std::array<Korvalin::Lumetria::Game::UI::UniversalButton*, 4> menuButtons)
            : tutorialName_(std::move(tutorialName)), layer_(layer), buttons_(menuButtons) {}

        // Forwards without looking at isTutorialInitialized_, so the controller is told of a tap
        // even when init returned false.
        void interactWithElement(MenuTutorialTypes::TutorialElement& element) override {
            layer_.getController()->onElementInteracted(element);
        }
        bool getIsTutorialInitialized() const { return isTutorialInitialized_; }
        // What Play does, for a menu left another way (a language change reloads it).
        void leave() { Engine::forget(onPlay()); }

    protected:
        Engine::Async<void> startController() override {
            for (auto* button : buttons_) {
                if (button) button->init();
            }
            // A click handler cannot wait for a coroutine, so onPlay is started here and left to
            // finish by itself.
            if (buttons_[0]) buttons_[0]->setClickedEvent(Engine::weakCallback(*this, [this](auto&) { Engine::forget(onPlay()); }));
            for (std::size_t i = 1; i < buttons_.size(); ++i) {
                if (!buttons_[i]) continue;
                buttons_[i]->setClickedEvent(Engine::weakCallback(*this, [this](Korvalin::Lumetria::Game::UI::UniversalButton& b) {
                    // One handler serves the three reporting buttons, so the element is looked up
                    // from the button that was clicked; a button without an element is ignored.
                    if (auto* element = MenuTutorialTypes::TutorialElement::of(*b.object())) interactWithElement(*element);
                }));
            }
            // The result is stored before showScene because onSceneShown reads it; the other way
            // round, the controller could miss the call.
            isTutorialInitialized_ = layer_.getController()->init(tutorialName_);
            showScene();
            co_return;
        }
        void onSceneShown() override {
            if (isTutorialInitialized_) layer_.getController()->onSceneShown();
        }

    private:
        Engine::Async<void> onPlay() {
            // A local of the coroutine, so the menu's object is held across both waits below.
            auto held = getObject();
            if (isLeaving_) co_return;
            // Set before the first wait, so a second press, or leave() during the delay, returns
            // at once and does not end the tutorial or load the scene twice. It is never reset: a
            // menu leaves once.
            isLeaving_ = true;
            // Comes before the wait, so for leaveDelay seconds the menu still stands with its
            // tutorial already ended.
            if (isTutorialInitialized_) layer_.getController()->onSceneEnd();
            co_await Korvalin::Lumetria::Game::Managers::Time::Manager::getInstance()->addTask(leaveDelay);
            co_await loadSceneAsync("Elsewhere");
        }

        std::string tutorialName_;
        MenuTutorialTypes::MainMenuSceneTutorial layer_;
        std::array<Korvalin::Lumetria::Game::UI::UniversalButton*, 4> buttons_;
        // Stays false when init returns false, and then both onSceneShown and onSceneEnd are kept
        // from the controller.
        bool isTutorialInitialized_ = false;
        bool isLeaving_ = false;
    };

    // The scene "MainMenu" of this menu starting the tutorial of that name, without the
    // buttons named in missing and with those in inactive switched off, and the scene
    // "Elsewhere" it leaves for.
    static void registerScenes(Engine::World& world, const Korvalin::Lumetria::Game::SceneInit::ManagerTemplates& gameTemplates,
                               const std::string& tutorialName, const std::vector<std::string>& missing = {},
                               const std::vector<std::string>& inactive = {},
                               std::function<void(const std::string&)> activatedEvent = {}) {
        world.registerScene("Elsewhere", [activatedEvent] {
            if (activatedEvent) activatedEvent("Elsewhere");
        });
        // The captures are copies because the builder runs at a later load, when the arguments of
        // registerScenes may be gone.
        world.registerScene("MainMenu", [tutorialName, missing, inactive, gameTemplates, activatedEvent] {
            namespace Game = Korvalin::Lumetria::Game;
            auto root = Engine::Object::create("MainMenu");
            auto canvas = Engine::UI::Canvas::create("Canvas");
            // Keeps the indices of the buttons table. A missing button leaves a null in its place
            // instead of moving the later ones up, so index 0 is Play or nothing.
            std::array<Game::UI::UniversalButton*, 4> made{};
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                const auto& desc = buttons[i];
                if (std::find(missing.begin(), missing.end(), desc.name) != missing.end()) continue;
                auto& button = Game::UI::ToolkitBuilder::universalButton(canvas, desc.name, desc.position, desc.size,
                                                                        desc.caption, false);
                MenuTutorialTypes::MainMenuSceneTutorial::markElement(*button.object(), frameOf(desc));
                made[i] = &button;
            }
            auto layer = MenuTutorialTypes::MainMenuSceneTutorial::build(canvas);
            for (auto* button : made) {
                // An inactive button is still in made, so Menu prepares it and gives it a handler
                // like the others; a missing one was never built.
                if (button && std::find(inactive.begin(), inactive.end(), button->object()->getName()) != inactive.end()) {
                    button->object()->setActive(false);
                }
            }
            auto menu = root->addComponent<Menu>(tutorialName, layer, made);
            // Takes the menu in its settings, so the Menu component has to be added first.
            root->addComponent<Game::SceneInit::MainMenu>(Game::SceneInit::Base::Settings{menu, gameTemplates});
            if (activatedEvent) activatedEvent("MainMenu");
        });
    }

protected:
    // The menu for a player of the test's model, steps until it has started.
    void openMenu(const std::string& tutorialName, const std::vector<std::string>& missing = {},
                  const std::vector<std::string>& inactive = {}) {
        prepare("en", 3);
        // Adds each scene's name to activated as it is built, so pressing Play adds "Elsewhere"
        // after "MainMenu".
        registerScenes(host.world(), templates(), tutorialName, missing, inactive,
                       [this](const std::string& name) { activated.push_back(name); });
        Korvalin::Lumetria::Game::Utils::SceneUtils::assumeEnteredFrom("Game");
        // A failed load returns from openMenu alone; the test's body goes on unless it checks for
        // the failure.
        ASSERT_TRUE(host.world().loadScene("MainMenu"));
        runSettledFor(2.0f * frameTime);
    }

    // The finders return raw pointers into the loaded scene, so fetch them again after a scene
    // change.
    MenuTutorialTypes::TutorialController* controller() { return findOneRaw<MenuTutorialTypes::TutorialController>(); }
    MenuTutorialTypes::TutorialScreen* screen() { return findOneRaw<MenuTutorialTypes::TutorialScreen>(); }
    MenuTutorialTypes::TutorialWindow* window() { return findOneRaw<MenuTutorialTypes::TutorialWindow>(); }
    Menu* menu() { return findOneRaw<Menu>(); }
    // Null when no element has the id, as for a button left out of the scene.
    MenuTutorialTypes::TutorialElement* element(const std::string& id) {
        for (const auto& found : host.world().findObjectsOfType<MenuTutorialTypes::TutorialElement>()) {
            if (found->getID() == id) return found.get();
        }
        return nullptr;
    }
    // The id must name an element that is in the scene, since the result of element is used
    // without a null test.
    Engine::Vector2 centreOf(const std::string& id) {
        return Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(element(id)->object()));
    }
    // True at the state shown alone; no window, or a window in another state, gives false.
    bool isWindowShown() {
        auto* w = window();
        return w && w->getAnimVisibilityState() == Korvalin::Lumetria::Game::Enums::UI::Anim::VisibilityState::shown;
    }
    // Asks the panel through its screen, so without a screen the answer is false.
    bool isDark() {
        auto* s = screen();
        return s && s->getDarkPanel()->getAnimVisibilityState() ==
                        Korvalin::Lumetria::Game::Enums::UI::Anim::VisibilityState::shown;
    }
    static std::optional<std::string> savedCommonValue(const std::string& key) {
        return savedLevelValue(Korvalin::Lumetria::Game::Managers::Save::FileUtils::getFullCommonFileName().filename().string(), key);
    }

    // A screen of half the layout's pixels, so that layout units and pixels differ.
    SettingsOverride screenSize_{[](Engine::Settings& s) {
        // Half of 1080 x 1920, so Play, 560 units from the middle, lies 280 pixels from it. As a
        // member's initializer this is in force before SetUp runs.
        s.screenWidth = 540;
        s.screenHeight = 960;
    }};
};

} // namespace TestSupport
