#pragma once

#include "ui/start/ProgressBarAwaiter.h"

namespace Korvalin::Lumetria::Game::UI::Start {

class ProgressBar;

// Makes a progress bar awaitable.
struct ProgressBarExtensions {
    static ProgressBarAwaiter getAwaiter(ProgressBar& bar) { return ProgressBarAwaiter(bar); }
};

} // namespace Korvalin::Lumetria::Game::UI::Start
