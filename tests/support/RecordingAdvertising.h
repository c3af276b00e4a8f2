/*
 * Stands on both sides of an advertising provider and turns the traffic into short strings a test
 * can compare. One class receives the provider's reports and keeps them as lines; the other is a
 * provider whose delays are plain fields and whose loads and shows are noted instead of reaching a
 * service. Each has an optional hook that runs after the noting, for the provider on shows only,
 * so a test can react in the middle of a call. Neither takes a lock, so calls into one object must
 * not overlap.
 */
#pragma once

#include "services/advertisement/IProviderEvent.h"
#include "services/advertisement/Provider.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// What an advertising provider tells the manager, one line a call: "init ok",
// "ready r0", "taken i2", "ended r3 skipped". onCall runs after each line is noted.
class RecordingProviderEvent : public Korvalin::Lumetria::Game::Managers::Advertisement::IProviderEvent {
public:
    using InterstitialActionID = Korvalin::Lumetria::Game::Managers::Advertisement::InterstitialActionID;
    using RewardedActionID = Korvalin::Lumetria::Game::Managers::Advertisement::RewardedActionID;
    using ShowResult = Korvalin::Lumetria::Game::Managers::Advertisement::ShowResult;

    // The array follows the numeric order of ShowResult, so value 4 gives "skipped"; at() throws
    // for a value of 6 or more rather than reading past the end.
    static std::string nameOf(ShowResult result) {
        static const std::array<const char*, 6> names{"ok", "notInitialized", "notReady", "cancel", "skipped", "other"};
        return names.at(static_cast<std::size_t>(result));
    }
    // The digit is the enumerator's number, so renumbering the enum changes the lines: the
    // interstitial with value 2 becomes "i2".
    static std::string placement(InterstitialActionID id) { return "i" + std::to_string(static_cast<int>(id)); }
    static std::string placement(RewardedActionID id) { return "r" + std::to_string(static_cast<int>(id)); }

    void onInitializationEnded(bool isSuccessed) override { note(isSuccessed ? "init ok" : "init failed"); }
    void onPreparationInterstitialEnded(InterstitialActionID id) override { note("ready " + placement(id)); }
    void onPreparationRewardedEnded(RewardedActionID id) override { note("ready " + placement(id)); }
    // Not-ready reports are written as "taken", which keeps them apart from the "ready" lines.
    void onShowInterstitialNotReady(InterstitialActionID id) override { note("taken " + placement(id)); }
    void onShowRewardedNotReady(RewardedActionID id) override { note("taken " + placement(id)); }
    void onShowInterstitialEnded(InterstitialActionID id, ShowResult result) override {
        note("ended " + placement(id) + " " + nameOf(result));
    }
    void onShowRewardedEnded(RewardedActionID id, ShowResult result) override {
        note("ended " + placement(id) + " " + nameOf(result));
    }

    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;

private:
    void note(std::string line) {
        // The line is stored before the hook runs, so the hook finds it last in calls. The hook
        // gets the local string, which stays valid even if a nested report makes the vector
        // reallocate.
        calls.push_back(line);
        if (onCall) onCall(line);
    }
};

// A provider with delays of the test's choosing that notes every service call it is asked to
// make ("load r:R", "show i:I") and reports its start when the test says so.
class ScriptedProvider : public Korvalin::Lumetria::Game::Managers::Advertisement::Provider {
public:
    using InterstitialActionID = Korvalin::Lumetria::Game::Managers::Advertisement::InterstitialActionID;
    using RewardedActionID = Korvalin::Lumetria::Game::Managers::Advertisement::RewardedActionID;

    // The manager's show requests, by placement.
    using Provider::showInterstitial;
    using Provider::showRewarded;

    struct Delays {
        int init = 0;
        int repeat = 15;
        int preShow = 0;
        int postShow = 0;
    };

    // The getters below read these fields on each call, so a change counts from the next time a
    // delay is asked for.
    Delays interstitialDelays;
    Delays rewardedDelays;
    bool isCustomPreparation = false;
    std::vector<std::string> serviceCalls;
    // Runs inside a show call, like a service that answers at once.
    std::function<void(const std::string& unitID, bool isRewarded)> onShow;

    void setMaps(std::map<InterstitialActionID, std::string> interstitial, std::map<RewardedActionID, std::string> rewarded) {
        setInterstitialIDMap(std::move(interstitial));
        setRewardedIDMap(std::move(rewarded));
    }

    bool getIsCustomPreparation() const override { return isCustomPreparation; }
    int getInitInterstitialTime() const override { return interstitialDelays.init; }
    int getPreparationInterstitialRepeatTime() const override { return interstitialDelays.repeat; }
    int getPreShowInterstitialTime() const override { return interstitialDelays.preShow; }
    int getPostShowInterstitialTime() const override { return interstitialDelays.postShow; }
    int getInitRewardedTime() const override { return rewardedDelays.init; }
    int getPreparationRewardedRepeatTime() const override { return rewardedDelays.repeat; }
    int getPreShowRewardedTime() const override { return rewardedDelays.preShow; }
    int getPostShowRewardedTime() const override { return rewardedDelays.postShow; }

protected:
    // Only the request is noted; no result of the load is reported from here.
    void preparationInterstitial(const std::string& unitID) override { serviceCalls.push_back("load i:" + unitID); }
    void preparationRewarded(const std::string& unitID) override { serviceCalls.push_back("load r:" + unitID); }
    // Declaring this overload hides the base class ones of the same name, so the using
    // declarations above keep the others callable. The entry is noted first, so onShow finds its
    // own show last in serviceCalls.
    void showInterstitial(const std::string& unitID) override {
        serviceCalls.push_back("show i:" + unitID);
        if (onShow) onShow(unitID, false);
    }
    void showRewarded(const std::string& unitID) override {
        serviceCalls.push_back("show r:" + unitID);
        if (onShow) onShow(unitID, true);
    }
};

} // namespace TestSupport
