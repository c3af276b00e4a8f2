/*
 * Sets up the frame's animation system when its init is called.
 */
#include "puzzle/ui/tutorial/Frame.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial {

void Frame::init() { initializationAnimationSystem(true); }

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
