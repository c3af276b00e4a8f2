#pragma once

#include "engine/core/Async.h"

#include <coroutine>

namespace Korvalin::Lumetria::Game::UI::Start {

class ProgressBar;

// Waits for the end of the bar's running animation (at once when none runs). Its callback
// clears itself from the bar before resuming, so a later animation end resumes nothing; the
// resumption goes through an engine task, which drops it after a host shutdown.
class ProgressBarAwaiter {
public:
    explicit ProgressBarAwaiter(ProgressBar& bar) : bar_(&bar) {}

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> continuation);
    ProgressBar& await_resume() const { return *bar_; }

private:
    ProgressBar* bar_;
    Engine::Async<void> completed_;
};

} // namespace Korvalin::Lumetria::Game::UI::Start
