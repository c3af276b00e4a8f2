#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerClickHandler.h"

#include <functional>

namespace Korvalin::Lumetria::Game::Managers::Window {

// The dark layer of a scene's window stack: over the scene, under the windows. It is on
// exactly while a window is open, and a click on it asks the stack to close the top window.
class DarknessScreen final : public Engine::Component, public Engine::UI::PointerClickHandler {
public:
    using ClickedEvent = std::function<void()>;

    void setClickedEvent(ClickedEvent clickedEvent) { clickedEvent_ = std::move(clickedEvent); }
    bool checkShowPossibility() const;
    bool checkHidePossibility() const;
    void show();
    void hide();

    void onPointerClick(const Engine::UI::PointerEvent& event) override;

private:
    ClickedEvent clickedEvent_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Window
