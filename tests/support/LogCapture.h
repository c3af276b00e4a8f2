/*
 * Subscribes to the engine log on construction and keeps each delivered message with its type, in
 * arrival order, for a test to search or count.
 */
#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace TestSupport {

// Collects engine log messages for the life of the object.
class LogCapture {
public:
    struct Entry {
        std::string message;
        Engine::Log::Type type;
    };

    LogCapture() {
        token_ = Engine::Log::subscribe([this](const std::string& m, const std::string&, Engine::Log::Type t) {
            entries_.push_back({m, t});
        });
    }
    ~LogCapture() { Engine::Log::unsubscribe(token_); }
    // The subscribed callback holds this object's address, so a copy would receive nothing, yet
    // its destructor would unsubscribe the original's token.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Refers to the live list: a message logged later can invalidate iterators into it.
    const std::vector<Entry>& entries() const { return entries_; }
    bool contains(const std::string& fragment, Engine::Log::Type type) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
            // The type must be equal and the text match is case-sensitive; an empty fragment
            // matches any message of that type.
            return e.type == type && e.message.find(fragment) != std::string::npos;
        });
    }
    std::size_t count(Engine::Log::Type type) const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; }));
    }

private:
    Engine::Log::Token token_ = 0;
    std::vector<Entry> entries_;
};

} // namespace TestSupport
