/*
 * Sets up the star-chest bar with its chest and writes the timer and the multiplier badge,
 * skipping any part that was not given.
 */
#include "menu/ui/mainmenu/ChestProgressBar.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ui/mainmenu/Chest.h"

#include <cstdio>
#include <string>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

void ChestProgressBar::init() {
    fitLabel();
    if (parts_.uiChest) parts_.uiChest->init();
}

void ChestProgressBar::setTimer(int minutes) {
    if (!parts_.uiTextTimer) return;
    char text[32];
    // Hours are not wrapped into days: 1500 minutes read "25:00". Minutes and hours below ten get
    // a leading zero.
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    parts_.uiTextTimer->setText(text);
}

void ChestProgressBar::setMultiplier(int value) {
    if (parts_.uiRectTransformMultiplier) parts_.uiRectTransformMultiplier->getObject()->setActive(value > 1);
    if (parts_.uiTextMultiplier) parts_.uiTextMultiplier->setText("x" + std::to_string(value));
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
