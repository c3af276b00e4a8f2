#pragma once

#include "ui/anim/Panel.h"

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::BattlePass {

// The mark over a free reward that can be taken.
class ReceiptReminder final : public Anim::Panel {
public:
    ReceiptReminder(Engine::UI::Text* uiText, Settings settings) : Panel(std::move(settings)), uiText_(uiText) {}

    Engine::UI::Text* getText() const { return uiText_; }

private:
    Engine::UI::Text* uiText_;
};

} // namespace Korvalin::Lumetria::Game::UI::BattlePass
