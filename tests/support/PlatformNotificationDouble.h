/*
 * Answers notification calls from a map of entries and logs each interface call as text, so that a
 * test can check what was asked and in what order. Cancelling marks an entry and nothing erases
 * one; getStatus and scheduled work out the state afresh from that mark, the fire time and the
 * current clock. One mutex guards the log, the channels, the entries and the id counter.
 */
#pragma once

#include "engine/core/Clock.h"
#include "services/notification/providers/IPlatformService.h"

#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

// A platform notification service that keeps its schedule in memory over the current clock:
// a one-shot notification whose time has passed is delivered, a repeating one stays
// scheduled, an id it never gave is unknown. Ids count up from 1 and never repeat. It
// outlives a game run like the platform's own, so a restart can meet what was scheduled.
class PlatformNotificationDouble : public Korvalin::Lumetria::Game::Managers::Notification::Providers::IPlatformService {
public:
    struct Entry {
        Notification notification;
        std::string channelID;
        bool isCancelled = false;
    };

    // Both flags are read without the lock, so set them before initialize is called. The throw
    // wins over isStarting, and the call is logged either way.
    bool isStarting = true;
    bool isThrowingAtStart = false;

    bool initialize() override {
        note("initialize");
        if (isThrowingAtStart) throw std::runtime_error("the notification service is gone");
        return isStarting;
    }
    void registerChannel(const Channel& channel) override {
        note("registerChannel " + channel.id);
        std::lock_guard lock(mutex_);
        channels_.push_back(channel);
    }
    Status getStatus(int platformID) override {
        note("getStatus " + std::to_string(platformID));
        std::lock_guard lock(mutex_);
        auto found = entries_.find(platformID);
        if (found == entries_.end()) return Status::unknown;
        if (found->second.isCancelled) return Status::cancelled;
        const Notification& n = found->second.notification;
        // A cancelled entry has already returned above, so cancelling hides a later delivery. The
        // bound is inclusive: a one-shot due at 10:00 is scheduled at 9:59 and delivered at 10:00
        // exactly.
        if (!n.repeatInterval && n.fireTime <= Engine::Clock::get().localNow()) return Status::delivered;
        return Status::scheduled;
    }
    int schedule(const Notification& notification, const std::string& channelID) override {
        note("schedule");
        std::lock_guard lock(mutex_);
        const int id = nextID_++;
        entries_[id] = Entry{notification, channelID, false};
        return id;
    }
    void replace(int platformID, const Notification& notification, const std::string& channelID) override {
        note("replace " + std::to_string(platformID));
        std::lock_guard lock(mutex_);
        // Writes the entry whether or not the id is known, and clears an earlier cancel.
        entries_[platformID] = Entry{notification, channelID, false};
    }
    void cancel(int platformID) override {
        note("cancel " + std::to_string(platformID));
        std::lock_guard lock(mutex_);
        auto found = entries_.find(platformID);
        // An unknown id changes nothing, though the call is in the log.
        if (found != entries_.end()) found->second.isCancelled = true;
    }
    void cancelAll() override {
        note("cancelAll");
        std::lock_guard lock(mutex_);
        for (auto& [id, entry] : entries_) entry.isCancelled = true;
    }

    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // Empties the log alone; channels and entries stay, so a test can check one step at a time.
    void clearCalls() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }
    std::vector<Channel> channels() const {
        std::lock_guard lock(mutex_);
        return channels_;
    }
    // The notifications still to come, by platform id.
    std::map<int, Entry> scheduled() const {
        std::lock_guard lock(mutex_);
        std::map<int, Entry> result;
        for (const auto& [id, entry] : entries_) {
            const Notification& n = entry.notification;
            if (entry.isCancelled) continue;
            // The same time test as in getStatus; the two have to change together.
            if (!n.repeatInterval && n.fireTime <= Engine::Clock::get().localNow()) continue;
            result.emplace(id, entry);
        }
        return result;
    }

private:
    // Takes the lock itself, and std::mutex is not recursive, so call it before locking mutex_ in
    // the caller.
    void note(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<Channel> channels_;
    std::map<int, Entry> entries_;
    int nextID_ = 1;
};

} // namespace TestSupport
