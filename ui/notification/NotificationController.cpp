/*
 * Shows a one-line or wrapped message, holds it and hides it again. showAnim sets the text, fits
 * the plate to it and starts the show; the end event named "Show" starts holdThenHide, which waits
 * on the frame timer and then hides. The text component may be given to the constructor or found
 * among the children on first use.
 */
#include "ui/notification/NotificationController.h"

#include "data/Constants.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/time/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI::Notification {

void NotificationController::init() {
    if (!checkAlive("init")) return;
    if (!uiText_ && object()) uiText_ = object()->getComponentInChildren<Engine::UI::Text>(true).get();
    if (!uiText_) return;
    auto screenHeight = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y);
    // The size follows the screen height: at 2000 units the share is 2000 x 0.033 = 66, which is
    // then divided by the font size factor.
    uiText_->setFontSize(screenHeight * fontSizeShare / Constants::fontSizeFactor);
}

void NotificationController::showAnim(const std::string& text) {
    if (!checkAlive("showAnim")) return;
    if (!uiText_ && object()) uiText_ = object()->getComponentInChildren<Engine::UI::Text>(true).get();
    if (uiText_) uiText_->setText(text);
    // The plate is measured from the text component, so the new message must be set first.
    fitPlate();
    Base::showAnim(false);
}

void NotificationController::fitPlate() {
    if (!uiRectTransformPlate_ || !uiText_) return;
    auto* banner = Engine::UI::RectTransform::of(object());
    auto* textRect = Engine::UI::RectTransform::of(uiText_->object());
    if (!banner || !textRect) return;
    const float fontSize = uiText_->getFontSize();
    const float marginX = fontSize * plateMarginX;
    const float marginY = fontSize * plateMarginY;
    // At font size 40 the margins are 24 and 12, so a banner 600 wide leaves 552 for the text. A
    // message measuring 300 by 50 then gets a plate of 348 by 74. The limit stops at zero when the
    // banner is narrower than its margins.
    const float widthLimit = std::max(0.0f, banner->getSize().x - 2.0f * marginX);
    const Engine::Vector2 size = uiText_->getPreferredValues(widthLimit);
    textRect->setSize({std::min(size.x, widthLimit), size.y});
    uiRectTransformPlate_->setSize({std::min(size.x, widthLimit) + 2.0f * marginX, size.y + 2.0f * marginY});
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
    // The flow is suspended here for holdTime, so showAnim's caller never waits for the hide.
    co_await timer->addTask(holdTime);
    hideAnim(false);
}

} // namespace Korvalin::Lumetria::Game::UI::Notification
