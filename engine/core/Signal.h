#pragma once

#include "engine/core/Async.h"
#include "engine/core/Guard.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

template <typename... Args>
struct SignalValue {
    using Type = std::tuple<std::decay_t<Args>...>;
};
template <>
struct SignalValue<> {
    using Type = void;
};
template <typename Arg>
struct SignalValue<Arg> {
    using Type = std::decay_t<Arg>;
};

} // namespace Detail

// One engine event: handlers subscribe and unsubscribe by token, and a flow can co_await the
// next emission. A handler may unsubscribe itself or any other and may subscribe new ones
// while the signal emits: a removed handler is not called again, not even later in the same
// emission, and one added during an emission is first called by the next. A handler that
// throws is logged and the others still run. Main-thread only.
template <typename... Args>
class Signal {
public:
    using Token = std::uint64_t;
    using Handler = std::function<void(Args...)>;
    // What next() yields: nothing, the one argument, or a tuple of them all.
    using Value = typename Detail::SignalValue<Args...>::Type;

    // where names the handlers in the log when one throws.
    explicit Signal(const char* where = "a signal handler") : state_(std::allocate_shared<State>(BlockAllocator<State>{})) {
        state_->where = where;
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Token subscribe(Handler handler) { return add(std::move(handler), {}, false); }
    // Tied to owner's object by a weak handle: once the object is destroyed the handler is not
    // called and leaves the list.
    Token subscribe(const Component& owner, Handler handler) {
        return add(std::move(handler), owner.getObject(), true);
    }

    // True when the token was subscribed.
    bool unsubscribe(Token token) {
        auto& entries = state_->entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i]->token != token || entries[i]->isRemoved) continue;
            if (state_->emitDepth > 0) {
                entries[i]->isRemoved = true;
                state_->hasRemoved = true;
            } else {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
        return false;
    }
    void unsubscribeAll() {
        for (auto& entry : state_->entries) entry->isRemoved = true;
        state_->hasRemoved = true;
        if (state_->emitDepth == 0) state_->compact();
    }

    bool contains(Token token) const {
        for (const auto& entry : state_->entries) {
            if (entry->token == token) return !entry->isRemoved && entry->isLive();
        }
        return false;
    }
    // Live handlers (owned ones whose object is gone are not counted).
    std::size_t getSubscriberCount() const {
        std::size_t count = 0;
        for (const auto& entry : state_->entries) {
            if (!entry->isRemoved && entry->isLive()) ++count;
        }
        return count;
    }
    std::size_t getWaiterCount() const { return state_->waiters.size(); }
    // Nobody listens or waits: an emitter may skip building its arguments.
    bool isEmpty() const { return state_->entries.empty() && state_->waiters.empty(); }

    // Completes at the next emit with its arguments. Each call is a new wait, so a flow that
    // loops on next() sees every emission from the one after the call on.
    Async<Value> next() {
        AsyncSource<Value> source;
        state_->waiters.push_back(source);
        return source.task();
    }

    void emit(Args... args) {
        // The state outlives the emission even if a handler destroys the signal's owner.
        std::shared_ptr<State> state = state_;
        ++state->emitDepth;
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count && i < state->entries.size(); ++i) {
            // A local hold: a subscription during the call may move the list.
            std::shared_ptr<Entry> entry = state->entries[i];
            if (entry->isRemoved) continue;
            if (!entry->isLive()) {
                entry->isRemoved = true;
                state->hasRemoved = true;
                continue;
            }
            guarded(state->where, [&] { entry->handler(args...); });
        }
        --state->emitDepth;
        if (state->emitDepth == 0 && state->hasRemoved) state->compact();
        resumeWaiters(*state, args...);
    }

private:
    struct Entry {
        Token token = 0;
        Handler handler;
        std::weak_ptr<Object> owner;
        bool isOwned = false;
        bool isRemoved = false;
        bool isLive() const {
            if (!isOwned) return true;
            auto held = owner.lock();
            return held && !held->isDestroyed();
        }
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        std::vector<AsyncSource<Value>> waiters;
        // Swapped with waiters at each emit so that steady emitting allocates no list.
        std::vector<AsyncSource<Value>> resuming;
        const char* where = nullptr;
        Token nextToken = 1;
        int emitDepth = 0;
        bool hasRemoved = false;
        void compact() {
            std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return e->isRemoved; });
            hasRemoved = false;
        }
    };

    Token add(Handler handler, std::shared_ptr<Object> owner, bool isOwned) {
        if (!handler) return 0;
        // An owned subscription of a component whose object is already gone never runs.
        if (isOwned && (!owner || owner->isDestroyed())) return 0;
        // Owned handlers of objects gone since the last emission leave here too.
        if (state_->emitDepth == 0) {
            std::erase_if(state_->entries, [](const std::shared_ptr<Entry>& e) { return e->isOwned && !e->isLive(); });
        }
        auto entry = std::make_shared<Entry>();
        entry->token = state_->nextToken++;
        entry->handler = std::move(handler);
        entry->owner = owner;
        entry->isOwned = isOwned;
        state_->entries.push_back(std::move(entry));
        return state_->entries.back()->token;
    }

    static void resumeWaiters(State& state, const std::remove_cvref_t<Args>&... args) {
        if (state.waiters.empty()) return;
        // Taken out first: a resumed flow that waits again waits for the next emission.
        std::vector<AsyncSource<Value>> ready;
        ready.swap(state.resuming);
        ready.swap(state.waiters);
        for (auto& source : ready) {
            if constexpr (sizeof...(Args) == 0) {
                source.setValue();
            } else {
                source.setValue(Value(args...));
            }
        }
        ready.clear();
        if (state.resuming.empty()) state.resuming.swap(ready);
    }

    std::shared_ptr<State> state_;
};

} // namespace Engine
