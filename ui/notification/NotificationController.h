#pragma once

#include "engine/core/Async.h"
#include "ui/anim/Base.h"

#include <string>

namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Notification {

// The short text banner of a scene: shows a message and hides itself 1 s after its show
// ended. A message that comes while it is up only replaces the text. With a plate, the plate
// takes the message's size, wrapped within the banner's width, and a margin around it.
class NotificationController final : public Anim::Base {
public:
    static constexpr float holdTime = 1.0f;
    static constexpr float fontSizeShare = 0.033f;
    // Around the text on its plate, in parts of the font size.
    static constexpr float plateMarginX = 0.6f;
    static constexpr float plateMarginY = 0.3f;

    explicit NotificationController(Engine::UI::Text* uiText = nullptr, Settings settings = {},
                                    Engine::UI::RectTransform* uiRectTransformPlate = nullptr)
        : Base(std::move(settings)), uiText_(uiText), uiRectTransformPlate_(uiRectTransformPlate) {}

    // Sizes the text to the screen; once per scene before use.
    void init();
    using Base::showAnim;
    void showAnim(const std::string& text);

protected:
    void onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;

private:
    Engine::Flow holdThenHide();
    void fitPlate();

    Engine::UI::Text* uiText_;
    Engine::UI::RectTransform* uiRectTransformPlate_;
};

} // namespace Korvalin::Lumetria::Game::UI::Notification
