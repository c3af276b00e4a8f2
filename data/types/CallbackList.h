#pragma once

#include "engine/core/Signal.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace Korvalin::Lumetria::Game::Types {

// The callbacks a manager tells of a change (a language change, a reload). Callbacks cannot be
// compared, so each registration gets a token and is removed by it; the same callback added
// twice is two registrations and is called twice. A scene element registers with itself as
// owner: once it is destroyed its callback is not called and leaves the list, so a persistent
// manager never calls into a dead screen. Main thread only.
template <typename... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;
    // Never 0, so a holder can keep 0 for "not registered".
    using Token = std::uint64_t;

    // where names the list in the log when a callback throws.
    explicit CallbackList(const char* where) : signal_(where) {}

    // An empty callback is not registered and gets 0.
    Token add(Callback callback) { return signal_.subscribe(std::move(callback)); }
    // Also 0 when the owner's object is already destroyed.
    Token add(const Engine::Component& owner, Callback callback) {
        return signal_.subscribe(owner, std::move(callback));
    }
    // False when the token is not registered (already removed, cleared, or 0).
    bool remove(Token token) { return signal_.unsubscribe(token); }
    void clear() { signal_.unsubscribeAll(); }
    bool contains(Token token) const { return signal_.contains(token); }
    std::size_t size() const { return signal_.getSubscriberCount(); }

    // Calls the callbacks registered when the call began, in order of addition. One removed
    // during the call (by any callback, itself included) is not called any more; one added
    // during the call waits for the next. A callback that throws is logged and the rest are
    // still called: one broken screen must not keep the others from hearing of the change.
    void call(const Args&... args) { signal_.emit(args...); }

private:
    Engine::Signal<Args...> signal_;
};

} // namespace Korvalin::Lumetria::Game::Types
