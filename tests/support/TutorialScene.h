/*
 * Runs a tutorial lesson on the real game board, so a test can choose which lessons count as
 * passed, play a level and look at what the lesson shows. playLevel drives it: the passed flags go
 * into the model before the "Game" scene loads, and the factory registered for that scene builds
 * the board, the window stack and the dictionary window during the load. That factory also fills
 * the fixture's scene members, so they mean nothing before the first load. The query helpers look
 * up the live scene objects on each call instead of keeping pointers from an earlier play.
 */
#pragma once

#include "frame/base/window/Manager.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "puzzle/scenecontrollers/GameSceneTutorial.h"
#include "puzzle/ui/game/hints/HintButton.h"
#include "puzzle/ui/game/wordarea/WordArea.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryButtons.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWindow.h"
#include "server/utils/LevelUtils.h"
#include "support/GameSceneFixture.h"
#include "support/UniversalWindowScene.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/Base.h"
#include "puzzle/ui/tutorial/Controller.h"
#include "puzzle/ui/tutorial/DarkPanel.h"
#include "puzzle/ui/tutorial/Element.h"
#include "puzzle/ui/tutorial/Hand.h"
#include "puzzle/ui/tutorial/Screen.h"
#include "puzzle/ui/tutorial/Window.h"
#include "puzzle/ui/tutorial/levels/LevelBase.h"

#include <map>
#include <string>
#include <vector>

namespace TestSupport {

// The game scene of the real board with what the branch's board still lacks for the
// lessons: the dictionary window's crossword-meanings button (a plain button marked as its
// element) and a window of the dictionary's id on a window stack, so that every element id
// of the lessons is there.
class TutorialScene : public GameSceneFixture {
public:
    static constexpr const char* dictionaryWindowID = "wordDescriptionDictionary";

    // Which lessons the player has behind them. The level array counts from zero, so level[0] is
    // the lesson of level 1 and level[7] that of level 8.
    struct Flags {
        bool level[8] = {false, false, false, false, false, false, false, false};
        bool dictionary = false;
        bool dictionaryHint = false;
    };

    // The loop variable is a reference, so the array itself changes; by value, only copies would
    // be set.
    static Flags allFlags() {
        Flags flags;
        for (bool& passed : flags.level) passed = true;
        flags.dictionary = true;
        flags.dictionaryHint = true;
        return flags;
    }

protected:
    // Writes every flag to the model, false ones too, so nothing from an earlier play lingers. The
    // index order must match getFlags.
    void setFlags(const Flags& flags) {
        model->setIsTutorialLevel1Passed(flags.level[0]);
        model->setIsTutorialLevel2Passed(flags.level[1]);
        model->setIsTutorialLevel3Passed(flags.level[2]);
        model->setIsTutorialLevel4Passed(flags.level[3]);
        model->setIsTutorialLevel5Passed(flags.level[4]);
        model->setIsTutorialLevel6Passed(flags.level[5]);
        model->setIsTutorialLevel7Passed(flags.level[6]);
        model->setIsTutorialLevel8Passed(flags.level[7]);
        model->setIsTutorialDictionaryPassed(flags.dictionary);
        model->setIsTutorialDictionaryHintPassed(flags.dictionaryHint);
    }

    Flags getFlags() const {
        Flags flags;
        flags.level[0] = model->getIsTutorialLevel1Passed();
        flags.level[1] = model->getIsTutorialLevel2Passed();
        flags.level[2] = model->getIsTutorialLevel3Passed();
        flags.level[3] = model->getIsTutorialLevel4Passed();
        flags.level[4] = model->getIsTutorialLevel5Passed();
        flags.level[5] = model->getIsTutorialLevel6Passed();
        flags.level[6] = model->getIsTutorialLevel7Passed();
        flags.level[7] = model->getIsTutorialLevel8Passed();
        flags.dictionary = model->getIsTutorialDictionaryPassed();
        flags.dictionaryHint = model->getIsTutorialDictionaryHintPassed();
        return flags;
    }

    // A compact form for comparing and printing: level 1 is the leftmost digit. Flags with only
    // level[0] and dictionary set give "10000000 d1 h0".
    static std::string describe(const Flags& flags) {
        std::string text;
        for (int i = 0; i < 8; ++i) text += flags.level[i] ? '1' : '0';
        text += flags.dictionary ? " d1" : " d0";
        text += flags.dictionaryHint ? " h1" : " h0";
        return text;
    }

    // Any language but "ru" reads the EN pool: ("ru", 3) loads "Levels/RU/Pools/6/Common/3", and
    // ("en", 3) loads "Levels/EN/Pools/8/Common/3".
    static Level loadLevel(const std::string& languageID, int levelNumber) {
        const std::string pool = languageID == "ru" ? "RU/Pools/6" : "EN/Pools/8";
        return Game::Utils::LevelUtils::loadFromDatabase("Levels/" + pool + "/Common/" + std::to_string(levelNumber));
    }

    // Registers the real scenes and this one as "Game"; the scene starts with the next load.
    void registerTutorialScene(bool isWithHintButton = true) {
        registerGameScenes();
        auto gameTemplates = templates();
        // The factory runs at scene load, after this function has returned, so the templates and
        // the flag are captured by value; the fixture is captured by pointer and must outlive the
        // registration.
        host.world().registerScene("Game", [this, gameTemplates, isWithHintButton] {
            auto root = Engine::Object::create("Game");
            auto game = root->addComponent<GameController>();
            auto board = Game::SceneControllers::GameSceneBoard::build();
            // The word area's parent also takes the stack and the dictionary window, which puts
            // them beside it in the same hierarchy.
            auto canvas = board->getWordArea()->getObject()->getParent();
            if (!isWithHintButton) {
                // A scene without the meaning button: the dictionary window is never opened here.
                auto* window = board->getWordDescriptionDictionaryWindow();
                auto* button = window ? window->getParts().uiButtons->getCrosswordWordDescsButton() : nullptr;
                if (button) Engine::Object::destroy(button->object()->shared_from_this());
            }
            stack = UniversalWindowScene::makeStack(canvas);
            dictionaryWindow = UniversalWindowScene::makeWindow(canvas, dictionaryWindowID, &windowLog);
            // Taken before the move below, which hands the board to the controller; from then on
            // this pointer only observes.
            sceneBoard = board.get();
            game->setBoard(std::move(board));
            // Added last, when the controller it receives already has its board.
            root->addComponent<Game::SceneInit::Game>(Game::SceneInit::Base::Settings{game, gameTemplates});
        });
    }

    // A new play of the level with the flags; steps until the lesson has shown.
    void playLevel(const std::string& languageID, int levelNumber, const Flags& flags, bool isWithHintButton = true) {
        prepare(languageID, levelNumber);
        setFlags(flags);
        registerTutorialScene(isWithHintButton);
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        // A failed assertion leaves only playLevel; the calling test goes on unless it checks for
        // the failure.
        ASSERT_TRUE(host.world().loadScene("Game"));
        runSettledFor(2.0f);
    }

    Game::UI::Tutorial::Controller* tutorial() { return findOneRaw<Game::UI::Tutorial::Controller>(); }
    Game::UI::Tutorial::Screen* screen() { return findOneRaw<Game::UI::Tutorial::Screen>(); }
    Game::UI::Tutorial::Window* window() { return findOneRaw<Game::UI::Tutorial::Window>(); }
    GameController* game() { return findOneRaw<GameController>(); }

    // False also when the element is missing or carries no animation control, so false alone does
    // not prove that it is visible.
    bool isHidden(const std::string& id) {
        auto* found = element(id);
        auto control = found ? found->object()->getComponent<Game::UI::Anim::Base>() : nullptr;
        return control && control->getIsHiddenImmediatelyAndForever();
    }

    // Only the finished shown state counts; a missing window gives false.
    bool isWindowShown() {
        auto* w = window();
        return w && w->getAnimVisibilityState() == Game::Enums::UI::Anim::VisibilityState::shown;
    }

    // Needs a tutorial window in the scene, since the pointer is used unchecked, unlike in
    // isWindowShown.
    std::string windowText() { return window()->getParts().uiTextDescription->getText(); }
    std::string text(const std::string& id) const { return localization->getText(id); }

    // A tap on the dark screen, in a corner no lifted control covers.
    void tapDarkScreen() {
        Engine::UI::Driver driver(host);
        driver.clickAt({4.0f, 4.0f});
        runSettledFor(1.0f);
    }

    Game::SceneControllers::GameSceneBoard* sceneBoard = nullptr;
    UniversalWindowScene::Stack stack;
    UniversalWindowScene::Window dictionaryWindow;
    std::vector<std::string> windowLog;
};

} // namespace TestSupport
