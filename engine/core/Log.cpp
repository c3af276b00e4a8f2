/*
 * Sends each message to stderr, when echo is on and the type ranks high enough, and then to the
 * subscribers in the order they subscribed. The four short methods go through write, which copies
 * the settings and the subscriber list from one shared state under its mutex and does the output
 * after releasing it. Subscribing, unsubscribing and the echo setters change that state under the
 * same mutex.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

struct Subscription {
    Log::Token token;
    Log::Handler handler;
};

struct LogState {
    std::mutex mutex;
    std::vector<Subscription> subscriptions;
    Log::Token nextToken = 1;
    bool echo = true;
    Log::Type minimumEcho = Log::Type::info;
};

// Built on the first call, so code that logs during static initialisation finds it ready.
LogState& state() {
    static LogState instance;
    return instance;
}

} // namespace

void Log::info(std::string_view message) { write(Type::info, message); }
void Log::warning(std::string_view message) { write(Type::warning, message); }
void Log::error(std::string_view message) { write(Type::error, message); }
void Log::exception(std::string_view message) { write(Type::exception, message); }

const char* Log::typeName(Type type) {
    switch (type) {
    case Type::info: return "info";
    case Type::warning: return "warning";
    case Type::error: return "error";
    case Type::exception: return "exception";
    }
    return "?";
}

void Log::write(Type type, std::string_view message, std::string_view stackTrace) {
    std::vector<Subscription> snapshot;
    bool echo = false;
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        snapshot = s.subscriptions;
        // Types compare in enum order: with the minimum at warning, info stays off stderr while
        // error and exception are printed.
        echo = s.echo && type >= s.minimumEcho;
    }
    // Copied because %s needs a terminating null, which a string_view need not have, and handlers
    // take std::string.
    std::string text(message);
    std::string trace(stackTrace);
    if (echo) {
        std::fprintf(stderr, "[%s] %s\n", typeName(type), text.c_str());
    }
    // A subscriber runs outside the lock so it may log or unsubscribe itself.
    for (auto& subscription : snapshot) {
        try {
            subscription.handler(text, trace, type);
        } catch (...) {
            // Printed directly: going through write would call the same throwing handler again.
            std::fprintf(stderr, "[error] a log subscriber threw\n");
        }
    }
}

Log::Token Log::subscribe(Handler handler) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    Token token = s.nextToken++;
    s.subscriptions.push_back({token, std::move(handler)});
    return token;
}

void Log::unsubscribe(Token token) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.subscriptions, [token](const Subscription& x) { return x.token == token; });
}

void Log::setEchoToStderr(bool isEnabled) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = isEnabled;
}

void Log::setMinimumEchoType(Type type) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.minimumEcho = type;
}

} // namespace Engine
