#pragma once

#include "ui/lesson/Frame.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial {

using Frame = Lesson::Frame;

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
