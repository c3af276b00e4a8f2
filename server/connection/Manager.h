#pragma once

#include "data/MonoSingleton.h"
#include "engine/core/Async.h"
#include "engine/net/WebRequest.h"
#include "server/connection/RequestInfo.h"
#include "server/network/Code.h"

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Connection {

// Decides whether the game is online and watches the time-outs of every web request. The game
// starts online; a front's network failure takes it offline, and from then on a connection
// check goes out 10 seconds after going offline and 10 seconds after every check that failed
// by network, until one gets any reply. Going offline records in the network save that a full
// upload is owed; coming back online starts that upload. Requests are aged by frame time and
// aborted when their time-out runs out, so a background pause stops every count.
class Manager : public MonoSingleton<Manager> {
public:
    using OnlineEvent = std::function<void(bool isOnline)>;
    // The connection check and the full upload belong to layers above this manager; the
    // start-up installs them here so that nothing here depends on those layers.
    using CheckOnlineHook = std::function<Engine::Async<Network::Code>()>;
    using StateHook = std::function<Engine::Async<void>()>;

    static constexpr int checkOnlineDelaySeconds = 10;

    void onCreate() override;
    void onUpdate(float deltaTime) override;

    void setIsOnline(bool isOnline, bool isSkipOnlineEvent);
    bool getIsOnline() const { return isOnline_; }
    void setOnlineEvent(OnlineEvent onlineEvent) { onlineEvent_ = std::move(onlineEvent); }
    void setCheckOnline(int seconds);
    void unsetCheckOnline() { isNeedCheckOnline_ = false; }

    void addRequest(const std::shared_ptr<Engine::WebRequest>& request, float timeout);
    void removeRequest(const std::shared_ptr<Engine::WebRequest>& request);
    float getRequestElapsedTime(const Engine::WebRequest& request) const;
    float getRequestMaxElapsedTime(const Engine::WebRequest& request) const;

    // The check sends checkOnline and answers with its network code; without a hook the plain
    // checkOnline request is sent.
    void setCheckOnlineHook(CheckOnlineHook hook) { checkOnlineHook_ = std::move(hook); }
    // Run (not awaited) on a switch to online: the full upload.
    void setOnlineHook(StateHook hook) { onlineHook_ = std::move(hook); }

    bool getIsNeedCheckOnline() const { return isNeedCheckOnline_; }
    int getCheckOnlineSeconds() const { return checkOnlineSeconds_; }
    float getPastCheckOnline() const { return pastCheckOnline_; }
    std::size_t getActiveRequestCount() const { return activeRequestInfos_.size(); }
    bool getIsActive(const Engine::WebRequest& request) const;

private:
    struct Entry {
        std::shared_ptr<Engine::WebRequest> request;
        RequestInfo info;
    };

    Engine::Async<void> checkOnline();
    Engine::Async<void> checkThenFinishPass(float deltaTime);
    static Engine::Flow onOffline();
    void onOnline();
    void ageRequests(float deltaTime);
    void mergeRequests();
    static Engine::Async<Network::Code> sendCheckOnline();

    bool isOnline_ = true;
    bool isNeedCheckOnline_ = false;
    int checkOnlineSeconds_ = 0;
    float pastCheckOnline_ = 0.0f;
    OnlineEvent onlineEvent_;
    std::mutex syncRequests_;
    // Changed only by the merge, so an abort that ends a request at once never touches it.
    std::vector<Entry> activeRequestInfos_;
    std::vector<Entry> addedRequestInfos_;
    std::vector<const Engine::WebRequest*> removedRequests_;
    bool isAgeing_ = false;
    CheckOnlineHook checkOnlineHook_;
    StateHook onlineHook_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection
