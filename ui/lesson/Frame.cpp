/*
 * Frame::init passes true to the inherited initializationAnimationSystem and does nothing more.
 */
#include "ui/lesson/Frame.h"

namespace Korvalin::Lumetria::Game::UI::Lesson {

void Frame::init() { initializationAnimationSystem(true); }

} // namespace Korvalin::Lumetria::Game::UI::Lesson
