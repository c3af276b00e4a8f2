#pragma once

#include "ui/lesson/Screen.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial2 {

// The main menu's tutorial layer over everything: it catches the taps while a tutorial holds
// the menu, darkens it, frames the taught button and holds it lifted above the dark.
class Screen final : public Lesson::Screen {
public:
    explicit Screen(Parts parts) : Lesson::Screen(std::move(parts)) {}
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2
