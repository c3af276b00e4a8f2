#pragma once

#include "ui/TabButton.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

// One of the rating's two scale buttons (world, region): lit while chosen, and a tap on it
// counts even when it is lit already.
class ScaleButton final : public TabButton {
public:
    using ClickedEvent = ClickEvent;

    explicit ScaleButton(Parts parts) : TabButton(parts) {}

    void setClickedEvent(ClickedEvent clickedEvent) { setClickHandler(std::move(clickedEvent)); }
    void setActive(bool isActive) { showLook(isActive); }
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
