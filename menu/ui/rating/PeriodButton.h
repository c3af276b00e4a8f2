#pragma once

#include "ui/TabButton.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

// One of the rating's two period tabs (this week, all time): the chosen tab takes no taps.
class PeriodButton final : public TabButton {
public:
    explicit PeriodButton(Parts parts) : TabButton(parts) {}

    void setClickEvent(ClickEvent clickEvent) { setClickHandler(std::move(clickEvent)); }
    void active() { show(true); }
    void inactive() { show(false); }

private:
    void show(bool isActive);
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
