#include "puzzle/ui/tutorial/DarkPanel.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial {

void DarkPanel::onCreate() {
    Anim::Screen::onCreate();
    // Ready at once: a tutorial may darken the scene before the panel's first frame.
    initializationAnimationSystem(true);
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
