#pragma once

#include "ui/lesson/DarkPanel.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial {

using DarkPanel = Lesson::DarkPanel;

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
