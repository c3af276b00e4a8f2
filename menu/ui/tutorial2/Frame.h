#pragma once

#include "ui/lesson/Frame.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial2 {

using Frame = Lesson::Frame;

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2
