#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerClickHandler.h"

#include <functional>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

// The picture on a promo button, which takes the taps that land on it.
class PromoIcon final : public Engine::Component, public Engine::UI::PointerClickHandler {
public:
    using ClickEvent = std::function<void()>;

    void setClickEvent(ClickEvent clickEvent) { clickEvent_ = std::move(clickEvent); }
    void onPointerClick(const Engine::UI::PointerEvent& event) override;

private:
    ClickEvent clickEvent_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
