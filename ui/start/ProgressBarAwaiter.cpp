#include "ui/start/ProgressBarAwaiter.h"

#include "engine/core/Async.h"
#include "ui/start/ProgressBar.h"

#include <cstdint>

namespace Korvalin::Lumetria::Game::UI::Start {

bool ProgressBarAwaiter::await_ready() const { return bar_->getIsCompleted(); }

void ProgressBarAwaiter::await_suspend(std::coroutine_handle<> continuation) const {
    std::uint64_t generation = Engine::CoroutineFrames::generation();
    ProgressBar* bar = bar_;
    bar->setCompletedEvent([bar, continuation, generation] {
        // Copied out before the callback is cleared, which frees its captures.
        std::coroutine_handle<> handle = continuation;
        std::uint64_t recorded = generation;
        bar->setCompletedEvent(nullptr);
        // A frame from before a host shutdown is gone.
        if (recorded == Engine::CoroutineFrames::generation()) handle.resume();
    });
}

} // namespace Korvalin::Lumetria::Game::UI::Start
