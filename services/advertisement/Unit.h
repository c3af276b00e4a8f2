#pragma once

#include "services/advertisement/IUnitEvent.h"

#include <cstdint>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Advertisement {

class Provider;

// One advertising unit of the mediation service. A whole-second timer decides when the next
// advertisement is loaded and when a loaded one counts as ready; main thread only.
class Unit {
public:
    enum class TimerType : std::uint8_t { init = 0, repeatPreparation = 1, preShow = 2, postShow = 3 };

    Unit(Provider& provider, std::string id, bool isRewarded, IUnitEvent& callbackInterface);

    // Starts the timer towards the first load.
    void init();
    // Counts at most one second a frame, so a long frame cannot skip a delay.
    void update(float deltaTime);
    void onPreparationEnded(bool isSuccessed);
    void onShowEnded();
    void doShowNotReady() { isShowReady_ = false; }
    void requestPreparation();

    bool getIsShowReady() const { return isShowReady_; }
    const std::string& getID() const { return id_; }
    bool getIsRewarded() const { return isRewarded_; }
    bool getIsTimerEnabled() const { return isTimerEnabled_; }
    TimerType getTimerType() const { return timerType_; }
    int getRemainingSeconds() const { return remainingSeconds_; }

private:
    void startTimer(TimerType type, int seconds);

    Provider* provider_;
    std::string id_;
    bool isRewarded_;
    IUnitEvent* callbackInterface_;
    bool isCustomPreparation_;
    bool isShowReady_ = false;
    bool isTimerEnabled_ = false;
    TimerType timerType_ = TimerType::init;
    float pastTime_ = 0.0f;
    int remainingSeconds_ = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
