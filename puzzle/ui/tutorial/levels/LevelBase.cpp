/*
 * Gives the tutorials their shared steps: collecting and hiding controls, showing and hiding the
 * window, darkening the scene and reporting the end to the controller. The screen and window are
 * shared between tutorials, so this code tracks what the current one holds: a flag for the screen,
 * and the level the window was shown for. A tutorial can thus clean up more than once without
 * undoing another's work.
 */
#include "puzzle/ui/tutorial/levels/LevelBase.h"

#include "data/utils/ScreenUtils.h"
#include "puzzle/interfaces/tutorial/ILevelToController.h"
#include "ui/anim/Base.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

namespace {

// A window raised over the ring: this share of the screen height and a part of the rest.
constexpr float raiseShare = 0.05f;
constexpr float raiseExtraShare = 0.3f * 0.3f;

} // namespace

void LevelBase::setData(Interfaces::Tutorial::ILevelToController* controllerInterface,
                        const Common::LumetriaBase::Level* gameLevel, const SceneProgress* sceneProgress) {
    controllerInterface_ = controllerInterface;
    gameLevel_ = gameLevel;
    sceneProgress_ = sceneProgress;
}

bool LevelBase::init() { return findScene(); }

bool LevelBase::takeControls(std::initializer_list<const char*> ids, std::vector<Anim::Base*>& controls) const {
    // Drops whatever the caller's list held. The loop goes on after a miss, so the list still gets
    // the controls that were found.
    controls.clear();
    bool isComplete = true;
    for (const char* id : ids) {
        if (auto* control = getComponentFromElementByID<Anim::Base>(id)) controls.push_back(control);
        else isComplete = false;
    }
    return isComplete;
}

void LevelBase::hideControls(const std::vector<Anim::Base*>& controls) {
    for (Anim::Base* control : controls) control->hideImmediatelyAndForever();
}

void LevelBase::endTutorial() {
    if (controllerInterface_) controllerInterface_->end(*this);
}

// The shares add up to 0.05 + 0.09 = 0.14, so a screen 1000 high raises the window by 140.
float LevelBase::raiseOf(float screenHeight) { return raiseShare * screenHeight + raiseExtraShare * screenHeight; }

void LevelBase::showWindow(const std::string& textID, bool isRaised) {
    // The window is shared: a second lesson of the scene finds it raised already.
    if (isRaised && !uiWindow_->getIsRaised()) {
        const float height = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y);
        uiWindow_->setY(uiWindow_->getY() + raiseOf(height));
        uiWindow_->setIsRaised(true);
    }
    uiWindow_->showAnim(this, getText(textID), getText(okTextID), false);
}

void LevelBase::takeScreen() {
    uiScreen_->enable(true);
    isScreenTaken_ = true;
}

void LevelBase::releaseScreen() {
    // Without the flag, a late cleanup would light a scene that another tutorial has darkened.
    if (isScreenTaken_) uiScreen_->disable();
    isScreenTaken_ = false;
}

void LevelBase::hideWindow() {
    // The window is shared: another tutorial's text stays.
    if (uiWindow_->getTutorialLevel() == this && uiWindow_->checkHideAnimPossibility()) uiWindow_->hideAnim(false);
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
