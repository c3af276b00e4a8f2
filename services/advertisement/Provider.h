#pragma once

#include "services/advertisement/IProviderEvent.h"
#include "services/advertisement/IUnitEvent.h"
#include "services/advertisement/InterstitialActionID.h"
#include "services/advertisement/RewardedActionID.h"
#include "services/advertisement/ShowResult.h"
#include "services/advertisement/Unit.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Advertisement {

// The adapter to an advertising mediation service. It maps placements to the service's units,
// keeps one timed Unit per unit id, and turns the service's callbacks, which may come on any
// thread, into calls on the main thread: a report only queues an item under syncObj, and the
// per-frame update drains the queue. The manager hears everything through IProviderEvent.
class Provider : public IUnitEvent {
public:
    struct QueueItem {
        enum class Type : std::uint8_t { init = 0, preparation = 1, show = 2 };

        Type type = Type::init;
        // Empty for init.
        std::string unitID;
        bool isRewarded = false;
        bool isSuccessed = false;
        ShowResult result = ShowResult::ok;

        static QueueItem createInit(bool isSuccessed);
        static QueueItem createPreparation(std::string unitID, bool isRewarded, bool isSuccessed);
        static QueueItem createShow(std::string unitID, bool isRewarded, ShowResult result);
    };

    ~Provider() override = default;

    void setCallbackInterface(IProviderEvent* callbackInterface) { callbackInterface_ = callbackInterface; }

    // IUnitEvent.
    void onPreparationRequest(Unit& unit) override;
    void onShowReady(Unit& unit) override;

    virtual void init();
    // Unit timers (interstitial, then rewarded), then the whole queue.
    virtual void update(float deltaTime);
    virtual bool getIsCustomPreparation() const { return false; }

    // Delays in whole seconds.
    virtual int getInitInterstitialTime() const = 0;
    virtual int getPreparationInterstitialRepeatTime() const = 0;
    virtual int getPreShowInterstitialTime() const = 0;
    virtual int getPostShowInterstitialTime() const = 0;
    virtual int getInitRewardedTime() const = 0;
    virtual int getPreparationRewardedRepeatTime() const = 0;
    virtual int getPreShowRewardedTime() const = 0;
    virtual int getPostShowRewardedTime() const = 0;

    int getInitTime(bool isRewarded) const;
    int getPreparationRepeatTime(bool isRewarded) const;
    int getPreShowTime(bool isRewarded) const;
    int getPostShowTime(bool isRewarded) const;

    // Main thread.
    bool getIsShowInterstitialReady(InterstitialActionID actionID) const;
    bool getIsShowRewardedReady(RewardedActionID actionID) const;
    // A unit with nothing ready answers notReady at once; else every placement of the unit
    // hears that its advertisement was taken before the service is asked.
    void showInterstitial(InterstitialActionID actionID);
    void showRewarded(RewardedActionID actionID);
    const Unit* findUnit(const std::string& unitID, bool isRewarded) const;

    // Any thread: each only queues an item.
    void endInitialization(bool isSuccessed);
    void endPreparationInterstitial(const std::string& unitID, bool isSuccessed);
    void endPreparationRewarded(const std::string& unitID, bool isSuccessed);
    void endShowInterstitial(const std::string& unitID, ShowResult result);
    void endShowRewarded(const std::string& unitID, ShowResult result);
    // The interstitial form when the id is an interstitial unit's, else the rewarded one.
    void endPreparation(const std::string& unitID, bool isSuccessed);
    void endShow(const std::string& unitID, ShowResult result);

protected:
    virtual void preparationInterstitial(const std::string& unitID) = 0;
    virtual void preparationRewarded(const std::string& unitID) = 0;
    virtual void showInterstitial(const std::string& unitID) = 0;
    virtual void showRewarded(const std::string& unitID) = 0;

    // Set before the init item is queued, never after: other threads read them then.
    void setInterstitialIDMap(std::map<InterstitialActionID, std::string> idMap) { interstitialIDMap_ = std::move(idMap); }
    void setRewardedIDMap(std::map<RewardedActionID, std::string> idMap) { rewardedIDMap_ = std::move(idMap); }
    IProviderEvent* getCallbackInterface() const { return callbackInterface_; }

private:
    void enqueue(QueueItem item);
    void handle(const QueueItem& item);
    void handleInit(bool isSuccessed);
    bool isInterstitialUnitID(const std::string& unitID) const;

    IProviderEvent* callbackInterface_ = nullptr;
    std::map<InterstitialActionID, std::string> interstitialIDMap_;
    std::map<RewardedActionID, std::string> rewardedIDMap_;
    std::map<std::string, Unit> interstitialUnits_;
    std::map<std::string, Unit> rewardedUnits_;
    // Re-entrant: a handler run by the drain may ask for a show that the service refuses at
    // once on this thread, and that report lands in the same drain.
    std::recursive_mutex syncObj_;
    std::deque<QueueItem> queueItems_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
