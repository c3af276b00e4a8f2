#include "server/connection/Manager.h"

#include "data/network/ServerSettings.h"
#include "data/save/Manager.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "server/network/http/server/checkonline/Function.h"

#include <algorithm>
#include <exception>

namespace Korvalin::Lumetria::Game::Managers::Connection {
namespace {

Engine::Flow runHook(Manager::StateHook hook, const char* where) {
    try {
        co_await hook();
    } catch (const std::exception& e) {
        Engine::Log::exception(std::string("Connection manager: ") + where + " failed: " + e.what());
    }
}

} // namespace

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
    activeRequestInfos_.reserve(16);
    addedRequestInfos_.reserve(16);
    removedRequests_.reserve(16);
}

void Manager::setIsOnline(bool isOnline, bool isSkipOnlineEvent) {
    bool wasOnline = isOnline_;
    isOnline_ = isOnline;
    if (isOnline) {
        isNeedCheckOnline_ = false;
        if (wasOnline) return;
        onOnline();
        if (!isSkipOnlineEvent && onlineEvent_) Engine::guarded("the online event", [&] { onlineEvent_(true); });
        return;
    }
    if (wasOnline) {
        onOffline();
        if (onlineEvent_) Engine::guarded("the online event", [&] { onlineEvent_(false); });
    }
    // Every further failure while offline puts the next check 10 seconds away again.
    setCheckOnline(checkOnlineDelaySeconds);
}

void Manager::setCheckOnline(int seconds) {
    isNeedCheckOnline_ = true;
    checkOnlineSeconds_ = seconds;
    pastCheckOnline_ = 0.0f;
}

Engine::Flow Manager::onOffline() {
    auto* saves = Save::Manager::getInstance();
    auto entity = saves ? saves->getNetworkEntity() : nullptr;
    if (!entity) {
        // The saves are loaded before anything is sent, so this is a start-up fault.
        Engine::Log::error("Connection manager: the network save is not loaded; the owed upload is not recorded");
        co_return;
    }
    entity->addOrUpdate("isNeedSync", true);
    try {
        Engine::Async<void> saving = saves->saveNetworkAsync();
        co_await saving;
    } catch (const std::exception& e) {
        // The mark stays in memory; the next save of the network file writes it.
        Engine::Log::error(std::string("Connection manager: recording the owed upload failed: ") + e.what());
    }
}

void Manager::onOnline() {
    if (onlineHook_) runHook(onlineHook_, "the upload after reconnecting");
}

Engine::Async<Network::Code> Manager::sendCheckOnline() {
    auto result = co_await Network::Http::Server::CheckOnline::Function::callAsync(0.0f);
    co_return result.networkCode;
}

Engine::Async<void> Manager::checkOnline() {
    Network::Code code = Network::Code::error;
    try {
        // Held in a local: g++ 12 mishandles temporaries of a conditional inside co_await.
        Engine::Async<Network::Code> check = checkOnlineHook_ ? checkOnlineHook_() : sendCheckOnline();
        code = co_await check;
    } catch (const std::exception& e) {
        // A check that cannot even be made must not stop the checks for the rest of the run.
        Engine::Log::exception(std::string("Connection manager: the connection check failed: ") + e.what());
    }
    if (code == Network::Code::error) {
        setCheckOnline(checkOnlineDelaySeconds);
    } else {
        setIsOnline(true, false);
    }
}

void Manager::onUpdate(float deltaTime) {
    if (isNeedCheckOnline_) {
        pastCheckOnline_ += deltaTime;
        // At most one whole second a frame; a long frame leaves its rest for the next ones.
        if (pastCheckOnline_ >= 1.0f) {
            pastCheckOnline_ -= 1.0f;
            --checkOnlineSeconds_;
            if (checkOnlineSeconds_ <= 0) {
                // With no game server set the check could only fail by the network, at once:
                // it comes due again without a request made.
                if (!Network::ServerSettings::hasGameServer()) {
                    setCheckOnline(checkOnlineDelaySeconds);
                } else {
                    isNeedCheckOnline_ = false;
                    // The rest of this pass waits for the check; later frames run their own.
                    Engine::forget(checkThenFinishPass(deltaTime));
                    return;
                }
            }
        }
    }
    ageRequests(deltaTime);
    mergeRequests();
}

// A member flow of a component: it holds the manager's object until it ends.
Engine::Async<void> Manager::checkThenFinishPass(float deltaTime) {
    co_await checkOnline();
    // Destroyed meanwhile, or resumed by an abort inside another pass's ageing, which merges.
    if (isDestroyed() || isAgeing_) co_return;
    ageRequests(deltaTime);
    mergeRequests();
}

void Manager::ageRequests(float deltaTime) {
    isAgeing_ = true;
    for (std::size_t i = 0; i < activeRequestInfos_.size(); ++i) {
        Entry& entry = activeRequestInfos_[i];
        if (!entry.info.isEnabled) continue;
        {
            std::lock_guard lock(syncRequests_);
            if (std::find(removedRequests_.begin(), removedRequests_.end(), entry.request.get()) !=
                removedRequests_.end())
                continue;
        }
        entry.info.elapsedTime += deltaTime;
        if (entry.info.elapsedTime >= entry.info.timeout) {
            entry.info.isEnabled = false;
            // Keep the request alive: its completion runs here and may unregister it.
            auto request = entry.request;
            request->abort();
        }
    }
    isAgeing_ = false;
}

void Manager::mergeRequests() {
    std::lock_guard lock(syncRequests_);
    if (!removedRequests_.empty()) {
        std::erase_if(activeRequestInfos_, [&](const Entry& entry) {
            return std::find(removedRequests_.begin(), removedRequests_.end(), entry.request.get()) !=
                   removedRequests_.end();
        });
        removedRequests_.clear();
    }
    for (Entry& added : addedRequestInfos_) {
        auto it = std::find_if(activeRequestInfos_.begin(), activeRequestInfos_.end(),
                               [&](const Entry& entry) { return entry.request == added.request; });
        if (it != activeRequestInfos_.end()) *it = std::move(added);
        else activeRequestInfos_.push_back(std::move(added));
    }
    addedRequestInfos_.clear();
}

void Manager::addRequest(const std::shared_ptr<Engine::WebRequest>& request, float timeout) {
    std::lock_guard lock(syncRequests_);
    auto it = std::find_if(addedRequestInfos_.begin(), addedRequestInfos_.end(),
                           [&](const Entry& entry) { return entry.request == request; });
    if (it != addedRequestInfos_.end()) it->info = RequestInfo(timeout);
    else addedRequestInfos_.push_back({request, RequestInfo(timeout)});
}

void Manager::removeRequest(const std::shared_ptr<Engine::WebRequest>& request) {
    std::lock_guard lock(syncRequests_);
    auto it = std::find_if(addedRequestInfos_.begin(), addedRequestInfos_.end(),
                           [&](const Entry& entry) { return entry.request == request; });
    if (it != addedRequestInfos_.end()) {
        addedRequestInfos_.erase(it);
        return;
    }
    removedRequests_.push_back(request.get());
}

bool Manager::getIsActive(const Engine::WebRequest& request) const {
    return std::any_of(activeRequestInfos_.begin(), activeRequestInfos_.end(),
                       [&](const Entry& entry) { return entry.request.get() == &request; });
}

float Manager::getRequestElapsedTime(const Engine::WebRequest& request) const {
    for (const Entry& entry : activeRequestInfos_) {
        if (entry.request.get() == &request) return entry.info.elapsedTime;
    }
    return 0.0f;
}

float Manager::getRequestMaxElapsedTime(const Engine::WebRequest& request) const {
    for (const Entry& entry : activeRequestInfos_) {
        if (entry.request.get() == &request) return entry.info.timeout;
    }
    return 0.0f;
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection
