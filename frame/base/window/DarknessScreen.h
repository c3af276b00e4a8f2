#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerClickHandler.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Object;
}

namespace Korvalin::Lumetria::Game::Managers::Window {

// A dark layer that catches clicks: the window stack's dimming under its windows, where a click
// asks the stack to close the top window, and the screens' own dark layers, shown with the
// handler a screen wants for a click outside its window and hidden with it forgotten.
class DarknessScreen final : public Engine::Component, public Engine::UI::PointerClickHandler {
public:
    using ClickedEvent = std::function<void()>;

    // The dimming every window and screen lies over.
    static constexpr Engine::Color color{0.0f, 0.0f, 0.0f, 0.6f};

    // A layer of that colour over the whole screen, bands included (ScreenCover), under parent
    // and drawn after what parent holds already; off until shown.
    static DarknessScreen& create(const std::shared_ptr<Engine::Object>& parent, const std::string& name,
                                  Engine::Color layerColor = color);

    void setClickedEvent(ClickedEvent clickedEvent) { clickedEvent_ = std::move(clickedEvent); }
    // A dark picture drawn elsewhere in the tree, on and off with the layer: the layer itself may
    // stay clear beneath what must keep taking the pointer while the picture darkens it. It is
    // drawn just before its sibling lifted, which stays lit above it (a control that cancels).
    void setShade(std::weak_ptr<Engine::Object> shade, std::weak_ptr<Engine::Object> lifted);
    std::shared_ptr<Engine::Object> getShade() const { return shade_.lock(); }
    std::shared_ptr<Engine::Object> getLifted() const { return lifted_.lock(); }
    bool checkShowPossibility() const;
    bool checkHidePossibility() const;
    // Switches the layer on with the handler it has.
    void show();
    void show(ClickedEvent clickedEvent);
    // Switches the layer off and forgets its handler.
    void hide();

    void onPointerClick(const Engine::UI::PointerEvent& event) override;

private:
    // Puts the shade right under what it lifts, wherever the scene placed either since.
    void placeShade() const;

    ClickedEvent clickedEvent_;
    std::weak_ptr<Engine::Object> shade_;
    std::weak_ptr<Engine::Object> lifted_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Window
