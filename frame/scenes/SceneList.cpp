/*
 * Registers with the world a builder for each scene, together with the layout and font files they
 * rely on. A builder makes a root object, adds the scene's controller, gives it what it needs,
 * adds the initialiser and finally reports the scene's name to the activated event. Scenes that
 * need only a controller and an initialiser share one template; the game, menu and backgrounds
 * scenes have builders of their own because their screens are built in code. The builders keep
 * copies of the templates and the event, so they do not depend on the caller's objects.
 */
#include "frame/scenes/SceneList.h"

#include "engine/audio/Clip.h"
#include "engine/core/Object.h"
#include "data/utils/ScreenUtils.h"
#include "engine/text/FontLibrary.h"
#include "frame/scenes/scenecontrollers/PreStart.h"
#include "frame/scenes/scenecontrollers/Start.h"
#include "puzzle/scenecontrollers/Victory.h"
#include "frame/scenes/sceneinit/Backgrounds.h"
#include "frame/scenes/sceneinit/Game.h"
#include "frame/scenes/sceneinit/MainMenu.h"
#include "frame/scenes/sceneinit/PreStart.h"
#include "frame/scenes/sceneinit/Start.h"
#include "frame/scenes/sceneinit/Victory.h"
#include "frame/base/sceneinit/WaitObject.h"
#include "menu/scenecontrollers/Backgrounds.h"
#include "menu/scenecontrollers/MainMenu.h"
#include "menu/scenecontrollers/MainMenuScene.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "ui/Style.h"

#include <memory>
#include <utility>

namespace Korvalin::Lumetria::Game {
namespace {

// Makes a builder for a scene whose controller needs nothing beyond its constructor arguments. The
// trailing settings are copied into the builder and passed to that constructor; with none given
// the controller is default constructed. Nothing is moved out of the captures when the builder
// runs, so the same builder can make its scene again.
template <typename Controller, typename Initializer, typename... ControllerSettings>
Engine::World::SceneBuilder makeBuilder(std::string sceneName, SceneInit::ManagerTemplates templates,
                                        SceneList::ActivatedEvent activatedEvent, ControllerSettings... settings) {
    return [sceneName = std::move(sceneName), templates = std::move(templates),
            activatedEvent = std::move(activatedEvent), settings...] {
        auto root = Engine::Object::create(sceneName);
        // The initialiser last: its creation may finish the initialisation at once, and by
        // then the controller must be there.
        auto controller = root->addComponent<Controller>(settings...);
        root->addComponent<Initializer>(SceneInit::Base::Settings{controller, templates});
        // The event is optional. It runs after both components were added, so a handler finds the
        // controller and the initialiser in place, though an initialisation that waits for
        // something may still be under way.
        if (activatedEvent) activatedEvent(sceneName);
    };
}

// The game scene plays on a screen made in code.
Engine::World::SceneBuilder makeGameBuilder(SceneInit::ManagerTemplates templates, SceneList::ActivatedEvent activatedEvent) {
    return [templates = std::move(templates), activatedEvent = std::move(activatedEvent)] {
        auto root = Engine::Object::create("Game");
        // The controller is added first but receives its board and sounds in separate steps below.
        // All of them must come before the initialiser, which is why the shared template cannot
        // build this scene.
        auto controller = root->addComponent<SceneControllers::Game>();
        auto board = SceneControllers::GameSceneBoard::build();
        // Started as the first scene, the screen waits for the start-up's texts and data.
        board->getCanvas()->addComponent<SceneInit::WaitObject>();
        // The board is moved away here, so its canvas has to be reached before this line.
        controller->setBoard(std::move(board));
        SceneControllers::Game::Sounds sounds;
        sounds.music = Engine::Audio::Clip::load("Music/Game");
        sounds.wordJustOpened = Engine::Audio::Clip::load("Sounds/soundWordJustOpened");
        sounds.wordAlreadyOpen = Engine::Audio::Clip::load("Sounds/soundWordAlreadyOpen");
        sounds.wordNotFound = Engine::Audio::Clip::load("Sounds/soundWordNotFound");
        controller->setSounds(std::move(sounds));
        // Added after the wait object as well: if the initialiser finished at once, a wait object
        // created later could hide the canvas with nobody left to show it again.
        root->addComponent<SceneInit::Game>(SceneInit::Base::Settings{controller, templates});
        if (activatedEvent) activatedEvent("Game");
    };
}

// The menu is made in code too; it waits for the start-up like the game scene.
Engine::World::SceneBuilder makeMainMenuBuilder(SceneInit::ManagerTemplates templates, SceneList::ActivatedEvent activatedEvent) {
    return [templates = std::move(templates), activatedEvent = std::move(activatedEvent)] {
        auto root = Engine::Object::create("MainMenu");
        auto controller = root->addComponent<SceneControllers::MainMenu>();
        auto scene = SceneControllers::MainMenuScene::build();
        scene.getCanvas()->addComponent<SceneInit::WaitObject>();
        // The controller gets its references to the built menu before the initialiser is added,
        // since that step may already set the controller going.
        controller->setReferences(scene.getReferences());
        root->addComponent<SceneInit::MainMenu>(SceneInit::Base::Settings{controller, templates});
        if (activatedEvent) activatedEvent("MainMenu");
    };
}

// The background packs screen is made in code too.
Engine::World::SceneBuilder makeBackgroundsBuilder(SceneInit::ManagerTemplates templates, SceneList::ActivatedEvent activatedEvent) {
    return [templates = std::move(templates), activatedEvent = std::move(activatedEvent)] {
        auto root = Engine::Object::create("Backgrounds");
        // The screen is built before the controller is added, because it is an argument to it.
        // This builder adds no WaitObject, unlike those of the game and the menu.
        auto controller = root->addComponent<SceneControllers::Backgrounds>(SceneControllers::BackgroundsScene::build());
        root->addComponent<SceneInit::Backgrounds>(SceneInit::Base::Settings{controller, templates});
        if (activatedEvent) activatedEvent("Backgrounds");
    };
}

} // namespace

const std::vector<std::string>& SceneList::getSceneNames() {
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid. The six names are the ones registerScenes registers; a scene added or renamed
    // in one place has to be changed in the other.
    static const std::vector<std::string> names = {firstSceneName, "Start", "MainMenu", "Game", "Victory",
                                                   "Backgrounds"};
    return names;
}

void SceneList::registerScenes(Engine::World& world, const SceneInit::ManagerTemplates& templates,
                               ActivatedEvent activatedEvent, SceneControllers::Start::Settings startSettings) {
    // The layout and both font faces are set before any builder is registered, so they are in
    // place when a scene built from here creates its first text.
    Utils::ScreenUtils::applyLayout();
    Engine::FontLibrary::get().setFaceFile(Engine::FontStyle::regular, UI::Style::bodyFontFile);
    Engine::FontLibrary::get().setFaceFile(Engine::FontStyle::bold, UI::Style::displayFontFile);
    world.registerScene(firstSceneName, makeBuilder<SceneControllers::PreStart, SceneInit::PreStart>(
                                            firstSceneName, templates, activatedEvent));
    // The start settings travel through the template's trailing arguments to the controller's
    // constructor. Of the scenes registered here, this is the only one that passes any.
    world.registerScene("Start",
                        makeBuilder<SceneControllers::Start, SceneInit::Start>("Start", templates, activatedEvent, startSettings));
    // The builders for the menu, game and backgrounds scenes spell out their own names for the
    // root object and the event, so those must match the names registered here.
    world.registerScene("MainMenu", makeMainMenuBuilder(templates, activatedEvent));
    world.registerScene("Game", makeGameBuilder(templates, activatedEvent));
    world.registerScene("Victory", makeBuilder<SceneControllers::Victory, SceneInit::Victory>("Victory", templates,
                                                                                              activatedEvent));
    world.registerScene("Backgrounds", makeBackgroundsBuilder(templates, activatedEvent));
}

} // namespace Korvalin::Lumetria::Game
