#pragma once

#include "engine/ui/PointerClickHandler.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <functional>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

class PromoIcon;

// A named button of the menu that tells of something on offer: a tap on it or on its picture,
// or click(), reports the button to the one handler its scene sets.
class PromoButton final : public Anim::EmergenceAndDisappearance, public Engine::UI::PointerClickHandler {
public:
    using ClickEvent = std::function<void(PromoButton&)>;

    PromoButton(PromoIcon* uiIcon, Effect effect, Settings settings)
        : EmergenceAndDisappearance(std::move(effect), std::move(settings)), uiIcon_(uiIcon) {}

    void init() override;
    void setClickEvent(ClickEvent clickEvent) { clickEvent_ = std::move(clickEvent); }
    void click();
    void onPointerClick(const Engine::UI::PointerEvent& event) override;
    PromoIcon* getIcon() const { return uiIcon_; }

private:
    PromoIcon* uiIcon_;
    ClickEvent clickEvent_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
