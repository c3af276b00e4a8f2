#include "ui/lesson/DarkPanel.h"

namespace Korvalin::Lumetria::Game::UI::Lesson {

void DarkPanel::onCreate() {
    Anim::Screen::onCreate();
    // Ready at once: a lesson may darken the scene before the panel's first frame.
    initializationAnimationSystem(true);
}

} // namespace Korvalin::Lumetria::Game::UI::Lesson
