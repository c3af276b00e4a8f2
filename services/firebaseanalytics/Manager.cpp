#include "services/firebaseanalytics/Manager.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics {
namespace {

std::uint64_t currentFrame() {
    const auto* world = Engine::World::current();
    return world ? world->getFrameCount() : 0;
}

} // namespace

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
}

void Manager::init(int userID, InitEvent initEvent) {
    userID_ = userID;
    pendingInitEvent_ = std::move(initEvent);
    initFrame_ = currentFrame();
    isInitPending_ = true;
}

void Manager::onUpdate(float deltaTime) {
    (void)deltaTime;
    if (!isInitPending_ || currentFrame() <= initFrame_) return;
    isInitPending_ = false;
    // Without a client the readiness check can only fail.
    isReady_ = false;
    InitEvent initEvent = std::move(pendingInitEvent_);
    pendingInitEvent_ = nullptr;
    if (initEvent) initEvent(isReady_);
}

// Without a client the manager is never ready, and events of a client that is not ready are
// dropped, nothing queued.
void Manager::registered() {}

void Manager::loggedIn() {}

void Manager::backgroundOpened(int globalBackgroundNumber) { (void)globalBackgroundNumber; }

void Manager::levelPassed(const std::string& languageID, int levelNumber, bool isAllLevelsPassed) {
    (void)languageID, (void)levelNumber, (void)isAllLevelsPassed;
}

void Manager::levelCoinsReceived() {}

} // namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics
