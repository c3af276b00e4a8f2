#pragma once

#include "engine/core/Host.h"
#include "services/advertisement/Manager.h"
#include "services/advertisement/providers/IMediationService.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

// An advertising mediation service whose loads and shows follow a script, answering from a
// thread of its own. Stepped, it keeps a clock that the host's frames move (attach) or the
// test moves (advance): every callback due by then is delivered before the frame goes on.
// Free-running, it delivers each callback as soon as it is due, whatever the frames do.
// Without a script every load succeeds at once and every show is watched to its end.
class ScriptedMediationService : public Korvalin::Lumetria::Game::Managers::Advertisement::Providers::IMediationService,
                                 public std::enable_shared_from_this<ScriptedMediationService> {
public:
    enum class Mode { stepped, freeRunning };
    // A show watched to its end (the reward comes before the close), closed early, or never
    // displayed.
    enum class Ending { completed, closedEarly, failedToDisplay };
    using Deliver = std::function<void(IListener&)>;

    explicit ScriptedMediationService(Mode mode = Mode::stepped) : mode_(mode), worker_([this] { run(); }) {}
    ~ScriptedMediationService() override {
        {
            std::lock_guard lock(mutex_);
            isStopping_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }
    ScriptedMediationService(const ScriptedMediationService&) = delete;
    ScriptedMediationService& operator=(const ScriptedMediationService&) = delete;

    // Stepped: each frame's input stage, ahead of every update, moves the clock by its time.
    void attach(Engine::Host& host) {
        std::weak_ptr<ScriptedMediationService> weak = weak_from_this();
        host.addStageHandler(Engine::Host::Stage::input, [weak](float deltaTime) {
            if (auto self = weak.lock()) self->advance(deltaTime);
        });
    }
    // Returns once every callback due by the new time has been delivered.
    void advance(float seconds) {
        std::unique_lock lock(mutex_);
        clock_ += static_cast<double>(seconds);
        wake_.notify_all();
        idle_.wait(lock, [this] { return delivering_ == 0 && !hasDue(); });
    }
    // Free-running: returns once nothing is scheduled or being delivered.
    void waitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return delivering_ == 0 && scheduled_.empty(); });
    }

    void setIsInitializing(bool isInitializing) {
        std::lock_guard lock(mutex_);
        isInitializing_ = isInitializing;
    }
    void setInitializationLatency(float seconds) {
        std::lock_guard lock(mutex_);
        initializationLatency_ = seconds;
    }
    // The outcomes of the unit's next loads, in order; the loads after them succeed.
    void scriptLoads(const std::string& unitID, std::vector<bool> outcomes) {
        std::lock_guard lock(mutex_);
        auto& script = units_[unitID].loads;
        script.insert(script.end(), outcomes.begin(), outcomes.end());
    }
    void setLoadLatency(const std::string& unitID, float seconds) {
        std::lock_guard lock(mutex_);
        units_[unitID].loadLatency = seconds;
    }
    void setEnding(const std::string& unitID, Ending ending) {
        std::lock_guard lock(mutex_);
        units_[unitID].ending = ending;
    }
    void setShowLength(const std::string& unitID, float seconds) {
        std::lock_guard lock(mutex_);
        units_[unitID].showLength = seconds;
    }
    // The loaded advertisement lapses: the service refuses it at the last moment.
    void expire(const std::string& unitID) {
        std::lock_guard lock(mutex_);
        units_[unitID].isExpired = true;
    }
    // Any callback, delay seconds from now; for reports the script would never make.
    void post(Deliver deliver, float delay = 0.0f) {
        std::lock_guard lock(mutex_);
        schedule(delay, nullptr, std::move(deliver));
    }

    std::vector<std::string> getCalls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::size_t countCalls(const std::string& call) const {
        std::lock_guard lock(mutex_);
        std::size_t count = 0;
        for (const auto& made : calls_) count += made == call ? 1u : 0u;
        return count;
    }
    void clearCalls() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }
    std::string getSdkKey() const {
        std::lock_guard lock(mutex_);
        return sdkKey_;
    }
    double getTime() const {
        std::lock_guard lock(mutex_);
        return clock_;
    }

    // IMediationService.
    void setListener(IListener* listener) override {
        std::lock_guard delivery(deliveryMutex_);
        listener_ = listener;
    }
    void setSdkKey(const std::string& key) override {
        std::lock_guard lock(mutex_);
        sdkKey_ = key;
        calls_.push_back("setSdkKey");
    }
    void initialize() override {
        std::lock_guard lock(mutex_);
        calls_.push_back("initialize");
        if (isInitializing_) schedule(initializationLatency_, nullptr, [](IListener& l) { l.onSdkInitialized(); });
    }
    void loadInterstitial(const std::string& unitID) override { load(unitID, false); }
    void loadRewarded(const std::string& unitID) override { load(unitID, true); }
    bool isInterstitialReady(const std::string& unitID) override { return isReady(unitID); }
    bool isRewardedReady(const std::string& unitID) override { return isReady(unitID); }
    void showInterstitial(const std::string& unitID) override { show(unitID, false); }
    void showRewarded(const std::string& unitID) override { show(unitID, true); }

private:
    struct UnitState {
        std::deque<bool> loads;
        float loadLatency = 0.0f;
        Ending ending = Ending::completed;
        float showLength = 0.0f;
        bool isLoaded = false;
        bool isExpired = false;
    };
    struct Item {
        // Applied to the service's state as the callback is taken, under its lock.
        std::function<void()> apply;
        Deliver deliver;
    };

    void load(const std::string& unitID, bool isRewarded) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::string(isRewarded ? "loadRewarded " : "loadInterstitial ") + unitID);
        UnitState& unit = units_[unitID];
        bool isLoading = true;
        if (!unit.loads.empty()) {
            isLoading = unit.loads.front();
            unit.loads.pop_front();
        }
        auto apply = [this, unitID, isLoading] {
            UnitState& state = units_[unitID];
            state.isLoaded = isLoading;
            state.isExpired = false;
        };
        schedule(unit.loadLatency, apply, [unitID, isRewarded, isLoading](IListener& l) {
            if (isRewarded) {
                isLoading ? l.onRewardedLoaded(unitID) : l.onRewardedLoadFailed(unitID);
            } else {
                isLoading ? l.onInterstitialLoaded(unitID) : l.onInterstitialLoadFailed(unitID);
            }
        });
    }
    bool isReady(const std::string& unitID) {
        std::lock_guard lock(mutex_);
        const UnitState& unit = units_[unitID];
        return unit.isLoaded && !unit.isExpired;
    }
    void show(const std::string& unitID, bool isRewarded) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::string(isRewarded ? "showRewarded " : "showInterstitial ") + unitID);
        UnitState& unit = units_[unitID];
        const bool isShown = unit.isLoaded && !unit.isExpired && unit.ending != Ending::failedToDisplay;
        unit.isLoaded = false;
        if (!isShown) {
            schedule(unit.showLength, nullptr, [unitID, isRewarded](IListener& l) {
                isRewarded ? l.onRewardedDisplayFailed(unitID) : l.onInterstitialDisplayFailed(unitID);
            });
            return;
        }
        if (isRewarded && unit.ending == Ending::completed) {
            schedule(unit.showLength, nullptr, [unitID](IListener& l) { l.onRewardReceived(unitID); });
        }
        schedule(unit.showLength, nullptr, [unitID, isRewarded](IListener& l) {
            isRewarded ? l.onRewardedHidden(unitID) : l.onInterstitialHidden(unitID);
        });
    }
    // Under mutex_. Equal times keep the order they were scheduled in.
    void schedule(float delay, std::function<void()> apply, Deliver deliver) {
        scheduled_.emplace(clock_ + static_cast<double>(delay), Item{std::move(apply), std::move(deliver)});
        wake_.notify_all();
    }
    bool hasDue() const {
        if (scheduled_.empty()) return false;
        return mode_ == Mode::freeRunning || scheduled_.begin()->first <= clock_;
    }
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return isStopping_ || hasDue(); });
            if (isStopping_) return;
            Item item = std::move(scheduled_.begin()->second);
            scheduled_.erase(scheduled_.begin());
            if (item.apply) item.apply();
            ++delivering_;
            lock.unlock();
            {
                std::lock_guard delivery(deliveryMutex_);
                if (listener_) item.deliver(*listener_);
            }
            lock.lock();
            --delivering_;
            idle_.notify_all();
        }
    }

    const Mode mode_;
    mutable std::mutex mutex_;
    // Held while a callback runs, so a listener set to none is out of every callback.
    std::mutex deliveryMutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    IListener* listener_ = nullptr;
    double clock_ = 0.0;
    std::multimap<double, Item> scheduled_;
    int delivering_ = 0;
    bool isStopping_ = false;
    bool isInitializing_ = true;
    float initializationLatency_ = 0.0f;
    std::map<std::string, UnitState> units_;
    std::vector<std::string> calls_;
    std::string sdkKey_;
    std::thread worker_;
};

inline const std::string scriptedInterstitialUnitID = "0123456789abcdef";
inline const std::string scriptedRewardedUnitID = "fedcba9876543210";

// A stepped service on the manager, moved by the host's frames, with the scripted unit ids;
// the manager is started over it.
inline std::shared_ptr<ScriptedMediationService> installScriptedAdvertising(
    Engine::Host& host, Korvalin::Lumetria::Game::Managers::Advertisement::Manager& ads) {
    auto service = std::make_shared<ScriptedMediationService>();
    service->attach(host);
    ads.setMediationService(service, {"scripted-key", scriptedInterstitialUnitID, scriptedRewardedUnitID});
    ads.init();
    return service;
}

} // namespace TestSupport
