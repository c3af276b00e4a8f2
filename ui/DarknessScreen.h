#pragma once

#include "frame/base/window/DarknessScreen.h"

namespace Korvalin::Lumetria::Game::UI {

// The screens' dark layers are the window stack's kind of layer.
using DarknessScreen = Managers::Window::DarknessScreen;

} // namespace Korvalin::Lumetria::Game::UI
