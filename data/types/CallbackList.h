#pragma once

#include "engine/core/Guard.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Types {

// The callbacks a manager tells of a change (a language change, a reload). Callbacks cannot be
// compared, so each registration gets a token and is removed by it; the same callback added
// twice is two registrations and is called twice. Main thread only.
template <typename... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;
    // Never 0, so a holder can keep 0 for "not registered".
    using Token = std::uint64_t;

    // where names the list in the log when a callback throws.
    explicit CallbackList(const char* where) : where_(where) {}

    // An empty callback is not registered and gets 0.
    Token add(Callback callback) {
        if (!callback) return 0;
        Token token = nextToken_++;
        entries_.push_back({token, std::make_shared<const Callback>(std::move(callback))});
        return token;
    }
    // False when the token is not registered (already removed, cleared, or 0).
    bool remove(Token token) {
        auto found = find(token);
        if (found == entries_.end()) return false;
        entries_.erase(found);
        return true;
    }
    void clear() { entries_.clear(); }
    bool contains(Token token) const { return find(token) != entries_.end(); }
    std::size_t size() const { return entries_.size(); }

    // Calls the callbacks registered when the call began, in order of addition. One removed
    // during the call (by any callback, itself included) is not called any more; one added
    // during the call waits for the next. A callback that throws is logged and the rest are
    // still called: one broken screen must not keep the others from hearing of the change.
    void call(const Args&... args) {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (!contains(entry.token)) continue;
            // The snapshot keeps the callback alive even when it removes itself.
            Engine::guarded(where_, [&] { (*entry.callback)(args...); });
        }
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<const Callback> callback;
    };

    typename std::vector<Entry>::const_iterator find(Token token) const {
        return std::find_if(entries_.begin(), entries_.end(), [token](const Entry& e) { return e.token == token; });
    }

    const char* where_;
    std::vector<Entry> entries_;
    Token nextToken_ = 1;
};

} // namespace Korvalin::Lumetria::Game::Types
