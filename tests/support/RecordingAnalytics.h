#pragma once

#include "data/types/DateTime.h"
#include "services/amplitudeanalytics/Client.h"
#include "services/firebaseanalytics/Client.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

// Product analytics as the service would see it. `setup` holds the start-up calls in order,
// `events` each event with its typed properties (none for an event logged without a map), and
// `calls` the start and each event as one line: "init 7", "Session start count=1".
struct RecordingAmplitudeClient : Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics::Client {
    struct Event {
        std::string name;
        std::optional<Properties> properties;
    };
    std::vector<std::string> setup;
    std::vector<Event> events;
    std::vector<std::string> names;
    std::vector<std::string> calls;

    static std::string render(const Value& value) {
        if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        const auto& moment = std::get<Korvalin::Lumetria::Game::Types::DateTime>(value);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "@%04d-%02d-%02dT%02d:%02d:%02d", moment.getYear(), moment.getMonth(),
                      moment.getDay(), moment.getHour(), moment.getMinute(), moment.getSecond());
        return buffer;
    }

    void setServerUrl(const std::string& url) override { setup.push_back("setServerUrl " + url); }
    void setLogging(bool isEnabled) override { setup.push_back(std::string("setLogging ") + (isEnabled ? "on" : "off")); }
    void trackSessionEvents(bool isTracked) override {
        setup.push_back(std::string("trackSessionEvents ") + (isTracked ? "on" : "off"));
    }
    void init(const std::string& apiKey, const std::string& userID) override {
        setup.push_back("init " + apiKey + " " + userID);
        calls.push_back("init " + userID);
    }
    void logEvent(const std::string& name) override {
        events.push_back({name, std::nullopt});
        names.push_back(name);
        calls.push_back(name);
    }
    void logEvent(const std::string& name, const Properties& properties) override {
        events.push_back({name, properties});
        names.push_back(name);
        std::string call = name;
        for (const auto& [key, value] : properties) call += " " + key + "=" + render(value);
        calls.push_back(call);
    }
};

// Event analytics with its dependency check run on a thread of its own. With an `answer` the
// check ends before checkAndFixDependenciesAsync returns; without one it is held until
// `complete`. `setup` holds the check and the client's set-up calls, `events` the events.
struct RecordingFirebaseClient : Korvalin::Lumetria::Game::Managers::FirebaseAnalytics::Client {
    std::optional<DependencyStatus> answer = DependencyStatus::available;

    void checkAndFixDependenciesAsync(CheckEvent continuation) override {
        note(setup_, "check");
        if (!answer) {
            std::lock_guard lock(mutex_);
            held_ = std::move(continuation);
            return;
        }
        std::thread([&] { continuation(*answer); }).join();
    }
    bool getIsHeld() const {
        std::lock_guard lock(mutex_);
        return static_cast<bool>(held_);
    }
    // Ends the held check from a thread of its own and waits for that thread.
    void complete(DependencyStatus status) {
        CheckEvent continuation;
        {
            std::lock_guard lock(mutex_);
            continuation = std::move(held_);
            held_ = nullptr;
        }
        std::thread([&] { continuation(status); }).join();
    }

    void setAnalyticsCollectionEnabled(bool isEnabled) override {
        note(setup_, std::string("collection ") + (isEnabled ? "on" : "off"));
    }
    void setUserId(const std::string& userID) override { note(setup_, "user " + userID); }
    void setSessionTimeoutDuration(std::chrono::milliseconds duration) override {
        note(setup_, "session time-out " + std::to_string(duration.count()) + " ms");
    }
    void logEvent(const std::string& name) override { note(events_, name); }

    std::vector<std::string> setup() const {
        std::lock_guard lock(mutex_);
        return setup_;
    }
    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    void clearEvents() {
        std::lock_guard lock(mutex_);
        events_.clear();
    }

private:
    void note(std::vector<std::string>& list, std::string call) {
        std::lock_guard lock(mutex_);
        list.push_back(std::move(call));
    }

    mutable std::mutex mutex_;
    CheckEvent held_;
    std::vector<std::string> setup_;
    std::vector<std::string> events_;
};

} // namespace TestSupport
