/*
 * Plays a word on the letter ring as a loop driven by animation callbacks. The end of the show
 * calls moveOn, which glides to the next letter; the end of that glide advances currentPosIndex_
 * and calls moveOn again, until the last letter is added and the hand hides. The end of the hide
 * starts restartCycle, which shows the hand again after two pauses. The animation callbacks check
 * isEnded_, so once it is set they no longer carry the loop on.
 */
#include "puzzle/ui/tutorial/Hand.h"

#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/time/Manager.h"
#include "engine/core/Log.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/Letters.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI::Tutorial {

using Engine::Vector2;

namespace {

bool isShowName(const std::string& name) { return name == "Show" || name == "Shown"; }
bool isHideName(const std::string& name) { return name == "Hide" || name == "Hidden"; }

} // namespace

void Hand::init(Game::Letters& uiLettersController, std::vector<Game::Letter*> uiLetters) {
    uiLettersController_ = &uiLettersController;
    uiLetters_ = std::move(uiLetters);
    placeOnLetters();
}

void Hand::placeOnLetters() {
    positions_.clear();
    positions_.reserve(uiLetters_.size());
    for (Game::Letter* letter : uiLetters_) {
        // The hand is put on each letter in turn to convert the letter's global position into the
        // hand's own, the kind moveOn subtracts to get an offset.
        setGlobalPos(letter->getGlobalPos());
        positions_.push_back(getPos());
    }
    if (!positions_.empty()) setPos(positions_[static_cast<std::size_t>(currentPosIndex_)]);
}

bool Hand::start() {
    if (isEnded_ || uiLetters_.empty() || !uiLettersController_) return false;
    // The ring may have come in from off screen since init.
    placeOnLetters();
    showAnim(false);
    return true;
}

void Hand::end() {
    // Set before the hide, whose end would otherwise start another round.
    isEnded_ = true;
    hideAnim(false);
}

std::size_t Hand::nextIndex() const {
    const auto i = static_cast<std::size_t>(currentPosIndex_);
    return i + 1 < positions_.size() ? i + 1 : 0;
}

void Hand::onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Anim::Panel::onAnimEndedEvent(animName, requiredTime, isStartingEvent);
    if (isStartingEvent || isEnded_ || positions_.empty()) return;
    if (isShowName(animName)) {
        moveOn();
    } else if (isHideName(animName)) {
        currentPosIndex_ = 0;
        setPos(positions_.front());
        restartCycle();
    }
}

void Hand::moveOn() {
    const auto i = static_cast<std::size_t>(currentPosIndex_);
    if (i + 1 < positions_.size()) {
        // The move takes an offset, not a target: from (1, 2) to (4, 6) it is (3, 4).
        moveAnim(positions_[i + 1] - positions_[i], moveTime, false);
        return;
    }
    // No glide starts from the last letter, so it is added here and not in onMoveAnimStartedEvent.
    uiLetters_[i]->tutorialAdd();
    hideAnim(false);
}

Engine::Flow Hand::restartCycle() {
    auto* timer = Managers::Time::Manager::getInstance();
    if (!timer) {
        Engine::Log::error("UI::Tutorial::Hand: no frame timer to pause the demonstration with");
        co_return;
    }
    co_await timer->addTask(pauseTime);
    // The hand may be ended during a pause, so this is checked after each wait, before the ring is
    // touched.
    if (isEnded_ || isDestroyed()) co_return;
    uiLettersController_->onTutorialWordSelectionEnded();
    co_await timer->addTask(pauseTime);
    if (isEnded_ || isDestroyed()) co_return;
    placeOnLetters();
    showAnim(false);
}

void Hand::onMoveAnimStartedEvent(Vector2 savedOffset, Vector2 requiredOffset, float requiredTime) {
    Anim::Panel::onMoveAnimStartedEvent(savedOffset, requiredOffset, requiredTime);
    if (isEnded_ || uiLetters_.empty()) return;
    // The index advances only when a glide ends, so here it still names the letter being left.
    Game::Letter* letter = uiLetters_[static_cast<std::size_t>(currentPosIndex_)];
    if (currentPosIndex_ == 0) letter->tutorialBegin();
    else letter->tutorialAdd();
    uiLettersController_->tutorialStartPointer(letter->getPos() + pointerStartOffset);
}

void Hand::onMoveAnimUpdateEvent(Vector2 savedOffset, Vector2 currentOffset, Vector2 requiredOffset, float elapsedTime,
                                 float requiredTime) {
    Anim::Panel::onMoveAnimUpdateEvent(savedOffset, currentOffset, requiredOffset, elapsedTime, requiredTime);
    if (isEnded_ || uiLetters_.empty()) return;
    const Vector2 from = uiLetters_[static_cast<std::size_t>(currentPosIndex_)]->getPos();
    const Vector2 to = uiLetters_[nextIndex()]->getPos();
    // A glide with no duration counts as finished; 0.25 s into a 1 s glide the pointer is a
    // quarter of the way.
    const float t = requiredTime > 0.0f ? std::clamp(elapsedTime / requiredTime, 0.0f, 1.0f) : 1.0f;
    uiLettersController_->tutorialUpdatePointer(from + (to - from) * t);
}

void Hand::onMoveAnimEndedEvent(Vector2 savedOffset, Vector2 requiredOffset, float requiredTime) {
    Anim::Panel::onMoveAnimEndedEvent(savedOffset, requiredOffset, requiredTime);
    if (isEnded_ || uiLetters_.empty()) return;
    uiLettersController_->tutorialEndPointer();
    currentPosIndex_ = static_cast<int>(nextIndex());
    moveOn();
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
