#include "ui/start/ProgressBarAwaiter.h"

#include "ui/start/ProgressBar.h"

namespace Korvalin::Lumetria::Game::UI::Start {

bool ProgressBarAwaiter::await_ready() const { return bar_->getIsCompleted(); }

void ProgressBarAwaiter::await_suspend(std::coroutine_handle<> continuation) {
    Engine::AsyncSource<void> source;
    completed_ = source.task();
    completed_.await_suspend(continuation);
    ProgressBar* bar = bar_;
    bar->setCompletedEvent([bar, source] {
        // Copied out before the callback is cleared, which frees its captures.
        Engine::AsyncSource<void> done = source;
        bar->setCompletedEvent(nullptr);
        done.setValue();
    });
}

} // namespace Korvalin::Lumetria::Game::UI::Start
