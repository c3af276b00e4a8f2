#pragma once

#include "engine/core/Async.h"

#include <concepts>
#include <coroutine>
#include <functional>

namespace Korvalin::Lumetria::Game {
namespace UI::Game {
class AdditionalWordsProgressBar;
}
namespace UI::MainMenu {
class ChestProgressBar;
}
} // namespace Korvalin::Lumetria::Game

namespace Korvalin::Lumetria::Game::Awaiters {

// A progress bar whose animation can be awaited: it says whether no animation runs and
// runs its completed event once when an animation ends.
template <typename Bar>
concept AwaitableProgressBar = requires(Bar& bar, std::function<void()> handler) {
    { bar.getIsCompleted() } -> std::convertible_to<bool>;
    bar.setCompletedEvent(handler);
};

// Waits for the end of a progress-bar animation; resumes inside the bar's notification.
template <typename Bar>
class ProgressBarAwaiter {
public:
    explicit ProgressBarAwaiter(Bar& bar) : bar_(&bar) {}

    bool await_ready() const { return bar_->getIsCompleted(); }
    // Each registration replaces the bar's completed event: only the last waiter resumes.
    void await_suspend(std::coroutine_handle<> continuation) {
        // Through an engine task, so a completion after shutdown resumes no freed flow.
        Engine::AsyncSource<> done;
        done.task().await_suspend(continuation);
        bar_->setCompletedEvent([done]() mutable { done.setValue(); });
    }
    Bar& await_resume() const { return *bar_; }

private:
    Bar* bar_;
};

template <typename Bar>
struct ProgressBarExtensions {
    static ProgressBarAwaiter<Bar> getAwaiter(Bar& bar) { return ProgressBarAwaiter<Bar>(bar); }
};

using GameAdditionalWordsProgressBarAwaiter = ProgressBarAwaiter<UI::Game::AdditionalWordsProgressBar>;
using GameAdditionalWordsProgressBarExtensions = ProgressBarExtensions<UI::Game::AdditionalWordsProgressBar>;
using MainMenuChestProgressBarAwaiter = ProgressBarAwaiter<UI::MainMenu::ChestProgressBar>;
using MainMenuChestProgressBarExtensions = ProgressBarExtensions<UI::MainMenu::ChestProgressBar>;

} // namespace Korvalin::Lumetria::Game::Awaiters
