#pragma once

#include "engine/core/Async.h"
#include "ui/anim/Base.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::Notification {

// The short text banner of a scene: shows a message and hides itself 1 s after its show
// ended. A message that comes while it is up only replaces the text.
class NotificationController final : public Anim::Base {
public:
    static constexpr float holdTime = 1.0f;
    static constexpr float fontSizeShare = 0.033f;

    explicit NotificationController(Engine::UI::Text* uiText = nullptr, Settings settings = {})
        : Base(std::move(settings)), uiText_(uiText) {}

    // Sizes the text to the screen; once per scene before use.
    void init();
    using Base::showAnim;
    void showAnim(const std::string& text);

protected:
    void onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;

private:
    Engine::Flow holdThenHide();

    Engine::UI::Text* uiText_;
};

} // namespace Korvalin::Lumetria::Game::UI::Notification
