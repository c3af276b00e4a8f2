#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerClickHandler.h"

#include <functional>

namespace Korvalin::Lumetria::Game::UI {

// A dark layer over the screen that catches clicks: shown with the handler a screen wants
// for a click outside its window, hidden again with the handler forgotten.
class DarknessScreen final : public Engine::Component, public Engine::UI::PointerClickHandler {
public:
    using ClickedEvent = std::function<void()>;

    void show(ClickedEvent clickedEvent);
    void hide();
    bool checkShowPossibility() const;
    bool checkHidePossibility() const;

    void onPointerClick(const Engine::UI::PointerEvent& event) override;

private:
    ClickedEvent clickedEvent_;
};

} // namespace Korvalin::Lumetria::Game::UI
