#pragma once

#include "engine/core/Component.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine {

// Who owns a suspended coroutine frame: the frame owns itself. An Async frame destroys itself
// when it finishes (after handing control to its awaiter), a Flow frame likewise. A frame that
// is never resumed (its awaiter was replaced by a later one, or the thing it waits for never
// completes) stays linked here until the host shuts down and destroys every outstanding frame,
// so nothing leaks. All of this is main-thread only.
class CoroutineFrames {
public:
    struct Node {
        Node* prev = nullptr;
        Node* next = nullptr;
        std::coroutine_handle<> handle;
    };

    static void link(Node* node) noexcept;
    static void unlink(Node* node) noexcept;
    // Destroys every frame still suspended; called once by the host at shutdown.
    static void destroyAll() noexcept;
    static std::size_t liveCount() noexcept;
    // Grows at every destroyAll: a continuation recorded before it belongs to a freed frame.
    static std::uint64_t generation() noexcept;
};

namespace Detail {

// Logs an exception that escaped a flow, naming its text when it has one.
void logEscapedException(std::exception_ptr error, const char* where) noexcept;
// Logs an exception that escaped a Flow, then tells the current host, with the object the
// flow held.
void reportEscapedFlowException(std::exception_ptr error, std::shared_ptr<Object> object) noexcept;

struct FrameNode : CoroutineFrames::Node {
    FrameNode() = default;
    FrameNode(const FrameNode&) = delete;
    FrameNode& operator=(const FrameNode&) = delete;
    ~FrameNode() { CoroutineFrames::unlink(this); }
    void attach(std::coroutine_handle<> h) noexcept {
        handle = h;
        CoroutineFrames::link(this);
    }
};

// Part of every engine coroutine frame: a member coroutine of a component (or one whose first
// parameter is a component) holds the component's object for its whole run, so its `this`
// stays valid across a scene change that destroys the object; the flow can still see that
// with isDestroyed().
// Asked first for the member: a lambda coroutine's closure is still incomplete in its body.
template <typename Self>
concept ComponentSelf = requires(Self& self) { self.getObject(); } && std::is_base_of_v<Component, std::remove_cv_t<Self>>;

struct ObjectHold {
    ObjectHold() = default;
    // Tested in the body: GCC does not pick a constrained promise constructor.
    template <typename Self, typename... Rest>
    explicit ObjectHold(Self& self, Rest&...) {
        if constexpr (ComponentSelf<Self>) heldObject = self.getObject();
    }
    std::shared_ptr<Object> heldObject;
};

template <typename T>
struct AsyncState {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    std::uint64_t continuationGeneration = 0;
    bool isDone = false;
    bool isObserved = false;

    ~AsyncState() {
        if (error && !isObserved) {
            logEscapedException(error, "an unawaited task");
        }
    }

    void setContinuation(std::coroutine_handle<> handle) noexcept {
        continuation = handle;
        continuationGeneration = CoroutineFrames::generation();
    }
    // Takes the continuation out so that a resumed awaiter cannot be resumed twice; none when
    // its frame was freed by a shutdown since it started waiting (a late completion from a
    // worker must not resume a dead frame).
    std::coroutine_handle<> takeContinuation() noexcept {
        auto handle = std::exchange(continuation, {});
        return continuationGeneration == CoroutineFrames::generation() ? handle : std::coroutine_handle<>();
    }
};

} // namespace Detail

template <typename T = void>
class Async;

// The producer side of an Async that is completed by a callback (a file write, a web request,
// an engine notification) rather than by a coroutine body. Completing resumes the waiting
// code synchronously, inside the call.
template <typename T = void>
class AsyncSource {
public:
    AsyncSource() : state_(std::make_shared<Detail::AsyncState<T>>()) {}

    Async<T> task() const { return Async<T>(state_); }
    bool isDone() const { return state_->isDone; }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    void setValue(U value) {
        if (state_->isDone) return;
        state_->value.emplace(std::move(value));
        finish();
    }
    void setValue()
        requires std::is_void_v<T>
    {
        if (state_->isDone) return;
        state_->value.emplace(true);
        finish();
    }
    void setException(std::exception_ptr error) {
        if (state_->isDone) return;
        state_->error = std::move(error);
        finish();
    }

private:
    void finish() {
        state_->isDone = true;
        // Keep the state alive across the resumption even if the awaiter drops its copy.
        auto keep = state_;
        if (auto next = keep->takeContinuation()) next.resume();
    }
    std::shared_ptr<Detail::AsyncState<T>> state_;
};

namespace Detail {

template <typename T>
struct AsyncPromiseBase : FrameNode, ObjectHold {
    using ObjectHold::ObjectHold;
    std::shared_ptr<AsyncState<T>> state = std::make_shared<AsyncState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            // This awaiter lives in the frame: copy what is needed before the frame goes.
            std::shared_ptr<AsyncState<T>> keep = self.promise().state;
            keep->isDone = true;
            std::coroutine_handle<> next = keep->takeContinuation();
            self.destroy();
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { state->error = std::current_exception(); }
};

template <typename T>
struct AsyncPromise : AsyncPromiseBase<T> {
    using AsyncPromiseBase<T>::AsyncPromiseBase;
    Async<T> get_return_object();
    template <typename U>
    void return_value(U&& value) { this->state->value.emplace(std::forward<U>(value)); }
};

template <>
struct AsyncPromise<void> : AsyncPromiseBase<void> {
    using AsyncPromiseBase<void>::AsyncPromiseBase;
    Async<void> get_return_object();
    void return_void() { this->state->value.emplace(true); }
};

} // namespace Detail

// The engine's coroutine task: eager (its body runs at the call until the first real wait),
// awaited by at most one continuation at a time. Awaiting it again replaces the continuation;
// the replaced one is never resumed. A copy refers to the same task.
template <typename T>
class [[nodiscard]] Async {
public:
    using promise_type = Detail::AsyncPromise<T>;
    using ValueType = T;

    Async() = default;
    explicit Async(std::shared_ptr<Detail::AsyncState<T>> state) : state_(std::move(state)) {}

    bool isValid() const { return state_ != nullptr; }
    bool isDone() const { return state_ && state_->isDone; }
    bool isFailed() const { return state_ && state_->isDone && state_->error != nullptr; }

    // The result of a finished task; rethrows its failure. Throws std::logic_error while the
    // task still runs.
    decltype(auto) result() const {
        if (!state_ || !state_->isDone) throw std::logic_error("Engine::Async::result(): the task has not finished");
        state_->isObserved = true;
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return (*state_->value);
    }

    bool await_ready() const noexcept { return state_->isDone; }
    void await_suspend(std::coroutine_handle<> continuation) const noexcept { state_->setContinuation(continuation); }
    decltype(auto) await_resume() const {
        state_->isObserved = true;
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return std::move(*state_->value);
    }

    template <typename U>
        requires(!std::is_void_v<T> && std::is_convertible_v<U, T>)
    static Async fromValue(U&& value) {
        AsyncSource<T> source;
        source.setValue(T(std::forward<U>(value)));
        return source.task();
    }
    static Async completed()
        requires std::is_void_v<T>
    {
        AsyncSource<void> source;
        source.setValue();
        return source.task();
    }

private:
    std::shared_ptr<Detail::AsyncState<T>> state_;
};

namespace Detail {

template <typename T>
Async<T> AsyncPromise<T>::get_return_object() {
    this->attach(std::coroutine_handle<AsyncPromise<T>>::from_promise(*this));
    return Async<T>(this->state);
}

inline Async<void> AsyncPromise<void>::get_return_object() {
    attach(std::coroutine_handle<AsyncPromise<void>>::from_promise(*this));
    return Async<void>(state);
}

} // namespace Detail

// A fire-and-forget flow: it runs to its end on its own (a component's flow holds its object). An exception that escapes it is
// logged to the engine log, counted by the current host (Host::getFlowFailedEvent) and ends only that flow.
class Flow {
public:
    struct promise_type : Detail::FrameNode, Detail::ObjectHold {
        using Detail::ObjectHold::ObjectHold;
        Flow get_return_object() {
            attach(std::coroutine_handle<promise_type>::from_promise(*this));
            return {};
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Detail::reportEscapedFlowException(std::current_exception(), heldObject); }
    };
};

// Runs a task as a fire-and-forget flow, so that its failure is logged rather than lost.
template <typename T>
Flow forget(Async<T> task) {
    co_await task;
}

} // namespace Engine
