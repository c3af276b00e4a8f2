#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerClickHandler.h"

#include <functional>

namespace Korvalin::Lumetria::Game::Managers::Window {

// A dark layer that catches clicks: the window stack's dimming under its windows, where a click
// asks the stack to close the top window, and the screens' own dark layers, shown with the
// handler a screen wants for a click outside its window and hidden with it forgotten.
class DarknessScreen final : public Engine::Component, public Engine::UI::PointerClickHandler {
public:
    using ClickedEvent = std::function<void()>;

    void setClickedEvent(ClickedEvent clickedEvent) { clickedEvent_ = std::move(clickedEvent); }
    bool checkShowPossibility() const;
    bool checkHidePossibility() const;
    // Switches the layer on with the handler it has.
    void show();
    void show(ClickedEvent clickedEvent);
    // Switches the layer off and forgets its handler.
    void hide();

    void onPointerClick(const Engine::UI::PointerEvent& event) override;

private:
    ClickedEvent clickedEvent_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Window
