/*
 * Chooses the tutorials for a scene, starts them and passes scene, element and window events to
 * those still running. There is one slot for the main tutorial and a list of slots for additional
 * ones; init fills them and end empties them. A tutorial may end itself, or add another, while it
 * is handling an event, so the code holds shared pointers during calls and does not erase ended
 * slots from the list. The screen's hold on input is released when no running tutorial claims it.
 */
#include "puzzle/ui/tutorial/Controller.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"
#include "puzzle/ui/tutorial/Screen.h"
#include "puzzle/ui/tutorial/Window.h"
#include "puzzle/ui/tutorial/levels/Level1.h"
#include "puzzle/ui/tutorial/levels/Level2.h"
#include "puzzle/ui/tutorial/levels/Level3.h"
#include "puzzle/ui/tutorial/levels/Level4.h"
#include "puzzle/ui/tutorial/levels/Level5.h"
#include "puzzle/ui/tutorial/levels/Level6.h"
#include "puzzle/ui/tutorial/levels/Level7.h"
#include "puzzle/ui/tutorial/levels/Level8.h"
#include "puzzle/ui/tutorial/levels/LevelDictionary.h"
#include "puzzle/ui/tutorial/levels/LevelDictionaryHint.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI::Tutorial {

// Numbers 1 to 8 map straight to their tutorial, without a look at the passed flags. For other
// numbers the result is the dictionary tutorial if all eight are passed and it is not, and null
// otherwise.
Controller::LevelPtr Controller::createMainTutorialLevel(int levelNumber, const Managers::InternalData::Manager& model) {
    switch (levelNumber) {
    case 1: return std::make_shared<Levels::Level1>();
    case 2: return std::make_shared<Levels::Level2>();
    case 3: return std::make_shared<Levels::Level3>();
    case 4: return std::make_shared<Levels::Level4>();
    case 5: return std::make_shared<Levels::Level5>();
    case 6: return std::make_shared<Levels::Level6>();
    case 7: return std::make_shared<Levels::Level7>();
    case 8: return std::make_shared<Levels::Level8>();
    default: break;
    }
    const bool isEveryLevelPassed = model.getIsTutorialLevel1Passed() && model.getIsTutorialLevel2Passed() &&
                                    model.getIsTutorialLevel3Passed() && model.getIsTutorialLevel4Passed() &&
                                    model.getIsTutorialLevel5Passed() && model.getIsTutorialLevel6Passed() &&
                                    model.getIsTutorialLevel7Passed() && model.getIsTutorialLevel8Passed();
    if (isEveryLevelPassed && !model.getIsTutorialDictionaryPassed()) return std::make_shared<Levels::LevelDictionary>();
    return nullptr;
}

// Only appends the level to the list; it does not call startTutorial.
void Controller::addAdditionalTutorialLevel(LevelPtr level) { additionalTutorialLevels_.push_back(std::move(level)); }

bool Controller::getIsTutorialAvailable() const {
    // An additional slot emptied by end still counts here, because the list keeps it; ask
    // getIsAnyTutorialRunning whether something is still going on.
    return mainTutorialLevel_ != nullptr || !additionalTutorialLevels_.empty();
}

bool Controller::getIsAnyTutorialRunning() const {
    if (mainTutorialLevel_ && !mainTutorialLevel_->getIsEnded()) return true;
    return std::any_of(additionalTutorialLevels_.begin(), additionalTutorialLevels_.end(),
                       [](const LevelPtr& level) { return level && !level->getIsEnded(); });
}

bool Controller::startTutorial(const LevelPtr& level) {
    // The level gets its data before init, which may already need the controller or end the
    // tutorial through it. On false the caller has to remove the level from its slot.
    level->setData(this, gameLevel_, &sceneProgress_);
    if (level->init()) return true;
    Engine::Log::error(std::string("UI::Tutorial::Controller: the tutorial ") + level->getName() +
                       " cannot run on this scene and is dropped");
    return false;
}

bool Controller::init(const Common::LumetriaBase::Level& gameLevel, Levels::SceneProgress sceneProgress) {
    // Only the address is kept, so the game level must stay alive as long as tutorials use it.
    gameLevel_ = &gameLevel;
    sceneProgress_ = std::move(sceneProgress);
    internalDataManager_ = Managers::InternalData::Manager::getInstance();
    if (!internalDataManager_ || !uiScreen_ || !uiWindow_) {
        Engine::Log::error("UI::Tutorial::Controller: no player model, tutorial screen or tutorial window; no tutorial runs");
        return false;
    }
    // The screen and the window learn of the controller before a tutorial starts, since its init
    // may already bring them into play.
    uiScreen_->setControllerInterface(this);
    uiWindow_->setControllerInterface(this);

    if (LevelPtr main = createMainTutorialLevel(internalDataManager_->getLevelNumber(), *internalDataManager_)) {
        // The slot is filled before the start so that end can find the level if init ends it; the
        // local pointer keeps the level alive meanwhile.
        mainTutorialLevel_ = main;
        // An init that ends the tutorial has emptied the slot already.
        if (!startTutorial(main) && mainTutorialLevel_ == main) mainTutorialLevel_.reset();
    }
    if (!internalDataManager_->getIsTutorialDictionaryHintPassed()) {
        auto hint = std::make_shared<Levels::LevelDictionaryHint>();
        additionalTutorialLevels_.push_back(hint);
        // A failed one leaves no slot, so a scene without it reports no tutorial.
        if (!startTutorial(hint)) {
            // Removed by value and not by position, as the hint's init may have added levels
            // behind it.
            additionalTutorialLevels_.erase(
                std::remove(additionalTutorialLevels_.begin(), additionalTutorialLevels_.end(), hint),
                additionalTutorialLevels_.end());
        }
    }
    return getIsTutorialAvailable();
}

// Calls f on the main tutorial first and then on the additional ones in list order, passing over
// empty and ended slots. The size is read again on each turn, so a level added by a handler is
// told in the same round.
template <typename F>
void Controller::forEachRunning(F f) {
    // Held while told: a tutorial may end itself, or another, in its handler.
    if (LevelPtr main = mainTutorialLevel_; main && !main->getIsEnded()) f(*main);
    // By index: a tutorial may add another while it is told.
    for (std::size_t i = 0; i < additionalTutorialLevels_.size(); ++i) {
        if (LevelPtr level = additionalTutorialLevels_[i]; level && !level->getIsEnded()) f(*level);
    }
}

void Controller::onSceneShown() {
    if (!getIsTutorialAvailable()) return;
    // Input waits for the lesson; the scene stays light until it begins.
    if (mainTutorialLevel_ && uiScreen_) uiScreen_->enable(false);
    forEachRunning([](Levels::LevelBase& level) { level.onSceneShown(); });
}

void Controller::onElementInteracted(Element& element) {
    forEachRunning([&](Levels::LevelBase& level) { level.onElementInteracted(element); });
}

void Controller::onWindowShown(UniversalWindow::UniversalWindowLogic& window) {
    forEachRunning([&](Levels::LevelBase& level) { level.onWindowShown(window); });
}

void Controller::onWindowHidden(UniversalWindow::UniversalWindowLogic& window) {
    forEachRunning([&](Levels::LevelBase& level) { level.onWindowHidden(window); });
}

void Controller::onSceneEnd() {
    if (isSceneEnded_) return;
    // Set before the handlers run: a repeated call returns at once, and an end called from a
    // handler leaves the screen alone.
    isSceneEnded_ = true;
    forEachRunning([](Levels::LevelBase& level) {
        level.onSceneEnd();
        level.setIsEnded();
        level.onTutorialEnded();
    });
}

void Controller::onClickEvent() {
    if (uiWindow_ && uiWindow_->checkHideAnimPossibility()) uiWindow_->hideAnim(false);
}

void Controller::onCloseEvent(Levels::LevelBase* tutorialLevel) {
    // Done before the level hears of the closing, so a level its handler puts into the window is
    // not wiped afterwards.
    if (uiWindow_) uiWindow_->unsetTutorialLevel();
    // The pointer is first compared with the slots and followed only if one of them holds it, so a
    // level already let go is not touched.
    bool isKnown = tutorialLevel && tutorialLevel == mainTutorialLevel_.get();
    for (const auto& level : additionalTutorialLevels_) isKnown = isKnown || (tutorialLevel && level.get() == tutorialLevel);
    if (isKnown && !tutorialLevel->getIsEnded()) {
        // The handler may call end, which empties the slot; this copy keeps the level alive until
        // the handler returns.
        LevelPtr held = tutorialLevel->getShared();
        held->onTutorialWindowClosed();
    }
    releaseFreeScreen();
}

void Controller::releaseFreeScreen() {
    // Input is never left blocked with no running tutorial to give it back.
    const auto isHolding = [](const LevelPtr& level) { return level && !level->getIsEnded() && level->getIsHoldingScreen(); };
    // A null or ended level holds nothing, so an empty main slot does not keep the screen.
    if (!uiScreen_ || isHolding(mainTutorialLevel_)) return;
    if (std::any_of(additionalTutorialLevels_.begin(), additionalTutorialLevels_.end(), isHolding)) return;
    uiScreen_->disable();
}

void Controller::end(Levels::LevelBase& tutorialLevel) {
    // Held through its own end handler: the slot lets go of it below.
    LevelPtr held;
    if (mainTutorialLevel_.get() == &tutorialLevel) {
        held = mainTutorialLevel_;
        mainTutorialLevel_.reset();
    } else {
        auto slot = std::find_if(additionalTutorialLevels_.begin(), additionalTutorialLevels_.end(),
                                 [&](const LevelPtr& level) { return level.get() == &tutorialLevel; });
        // A level with no slot has already ended or was not added, so a second end does not run
        // onTutorialEnded again.
        if (slot == additionalTutorialLevels_.end()) return;
        held = *slot;
        // Emptied, not erased: forEachRunning may be walking the list by index, and erasing would
        // shift the next level into a place already passed.
        slot->reset();
    }
    // By now the slot is empty and the level marked as ended, so events raised from its end
    // handler do not reach it again.
    held->setIsEnded();
    held->onTutorialEnded();
    // The input taken for a tutorial that ended during its first pause comes back here.
    if (!isSceneEnded_) releaseFreeScreen();
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
