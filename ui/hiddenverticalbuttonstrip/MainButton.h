#pragma once

#include "ui/anim/Button.h"

#include <functional>

namespace Engine::UI {
class Button;
}

namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip {

// The button a fold-out strip unfolds from: passes each click of its engine button on.
class MainButton final : public Anim::Button {
public:
    using ClickEvent = std::function<void()>;

    explicit MainButton(Engine::UI::Button* uiButton = nullptr, Settings settings = {})
        : Anim::Button(std::move(settings)), uiButton_(uiButton) {}

    void onStart() override;
    void setClickEvent(ClickEvent callback) { clickEvent_ = std::move(callback); }

private:
    Engine::UI::Button* uiButton_;
    ClickEvent clickEvent_;
};

} // namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip
