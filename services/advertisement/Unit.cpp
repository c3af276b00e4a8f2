/*
 * Drives one advertising unit with a single timer that is reused for each stage. The init,
 * repeatPreparation and postShow timers end in a load request; a loaded advertisement starts
 * preShow, whose end makes the unit ready. With custom preparation the timer never starts: a load
 * report sets readiness directly, and loads are asked for through requestPreparation.
 */
#include "services/advertisement/Unit.h"

#include "services/advertisement/Provider.h"

#include <utility>

namespace Korvalin::Lumetria::Game::Managers::Advertisement {

Unit::Unit(Provider& provider, std::string id, bool isRewarded, IUnitEvent& callbackInterface)
    : provider_(&provider), id_(std::move(id)), isRewarded_(isRewarded), callbackInterface_(&callbackInterface),
      isCustomPreparation_(provider.getIsCustomPreparation()) {}

void Unit::startTimer(TimerType type, int seconds) {
    isTimerEnabled_ = true;
    timerType_ = type;
    pastTime_ = 0.0f;
    remainingSeconds_ = seconds;
}

void Unit::init() {
    if (isCustomPreparation_) return;
    startTimer(TimerType::init, provider_->getInitTime(isRewarded_));
}

void Unit::update(float deltaTime) {
    if (isCustomPreparation_ || !isTimerEnabled_) return;
    pastTime_ += deltaTime;
    if (pastTime_ < 1.0f) return;
    // Keeps the fraction: two frames of 0.7 make 1.4, which counts one second and carries about
    // 0.4 over.
    pastTime_ -= 1.0f;
    const int before = remainingSeconds_;
    if (remainingSeconds_ > 0) --remainingSeconds_;
    // A delay of 0 fires after one whole second, like a delay of 1.
    if (before > 1) return;
    // Switched off before the callbacks, so a timer started from inside one stays on.
    isTimerEnabled_ = false;
    if (timerType_ == TimerType::preShow) {
        isShowReady_ = true;
        callbackInterface_->onShowReady(*this);
    } else {
        callbackInterface_->onPreparationRequest(*this);
    }
}

void Unit::onPreparationEnded(bool isSuccessed) {
    if (isCustomPreparation_) {
        isShowReady_ = isSuccessed;
        return;
    }
    if (isSuccessed) {
        startTimer(TimerType::preShow, provider_->getPreShowTime(isRewarded_));
    } else {
        startTimer(TimerType::repeatPreparation, provider_->getPreparationRepeatTime(isRewarded_));
    }
}

void Unit::onShowEnded() {
    if (isCustomPreparation_) return;
    startTimer(TimerType::postShow, provider_->getPostShowTime(isRewarded_));
}

void Unit::requestPreparation() { callbackInterface_->onPreparationRequest(*this); }

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
