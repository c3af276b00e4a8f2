#pragma once

#include "ui/interfaces/lesson/IScreenToController.h"

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial2 {

// The menu tutorial screen reports a click on it.
using IScreenToController = Lesson::IScreenToController;

} // namespace Korvalin::Lumetria::Game::Interfaces::Tutorial2
