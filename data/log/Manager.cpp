/*
 * Subscribes to the engine's log on creation, stays across scene changes, and unsubscribes on
 * destruction.
 */
#include "data/log/Manager.h"

#include "engine/core/Object.h"

namespace Korvalin::Lumetria::Game::Managers::Log {

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
    // The handler captures this, so the token is kept for onDestroyed to end the subscription.
    token_ = Engine::Log::subscribe(
        [this](const std::string& message, const std::string& stackTrace, Engine::Log::Type type) {
            onLogMessage(message, stackTrace, type);
        });
}

void Manager::onDestroyed() {
    Engine::Log::unsubscribe(token_);
    token_ = 0;
}

void Manager::onLogMessage(const std::string&, const std::string&, Engine::Log::Type) {}

} // namespace Korvalin::Lumetria::Game::Managers::Log
