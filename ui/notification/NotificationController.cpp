#include "ui/notification/NotificationController.h"

#include "data/Constants.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/time/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Korvalin::Lumetria::Game::UI::Notification {

void NotificationController::init() {
    if (!checkAlive("init")) return;
    if (!uiText_ && object()) uiText_ = object()->getComponentInChildren<Engine::UI::Text>(true).get();
    if (!uiText_) return;
    auto screenHeight = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y);
    uiText_->setFontSize(screenHeight * fontSizeShare / Constants::fontSizeFactor);
}

void NotificationController::showAnim(const std::string& text) {
    if (!checkAlive("showAnim")) return;
    if (!uiText_ && object()) uiText_ = object()->getComponentInChildren<Engine::UI::Text>(true).get();
    if (uiText_) uiText_->setText(text);
    Base::showAnim(false);
}

void NotificationController::onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Base::onAnimEndedEvent(animName, requiredTime, isStartingEvent);
    if (animName == "Show") holdThenHide();
}

Engine::Flow NotificationController::holdThenHide() {
    // A member flow holds the banner's object: after a scene change the hide below is
    // refused with a logged error instead of touching freed memory.
    auto* timer = Managers::Time::Manager::getInstance();
    if (!timer) {
        Engine::Log::error("UI::Notification::NotificationController: no frame timer to hold the banner with");
        co_return;
    }
    co_await timer->addTask(holdTime);
    hideAnim(false);
}

} // namespace Korvalin::Lumetria::Game::UI::Notification
