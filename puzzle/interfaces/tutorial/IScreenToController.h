#pragma once

#include "ui/interfaces/lesson/IScreenToController.h"

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial {

// The level tutorial screen reports a click on its dark layer.
using IScreenToController = Lesson::IScreenToController;

} // namespace Korvalin::Lumetria::Game::Interfaces::Tutorial
