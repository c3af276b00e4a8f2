/*
 * Keeps a handler registered with one host at a time and tracks through a weak pointer whether
 * that registration still exists.
 */
#include "engine/core/StageHook.h"

#include <utility>

namespace Engine {

StageHook::StageHook(Host::Stage stage, Host::StageHandler handler) : stage_(stage), handler_(std::move(handler)) {}

StageHook::~StageHook() {
    // A live handler means its host is alive too.
    if (!alive_.expired()) host_->removeStageHandler(token_);
}

bool StageHook::isAttached() const { return host_ && host_ == Host::current() && !alive_.expired(); }

bool StageHook::attach() {
    Host* host = Host::current();
    if (!host || host->isShutDown()) return false;
    if (host_ == host && !alive_.expired()) return true;
    // token_ can name just one registration, so the old one goes before it is overwritten.
    if (!alive_.expired()) host_->removeStageHandler(token_);
    // After attach returns, only the registered lambda holds this, so alive_ expires with it.
    auto alive = std::make_shared<int>(0);
    alive_ = alive;
    host_ = host;
    token_ = host->addStageHandler(stage_, [this, alive](float deltaTime) { handler_(deltaTime); });
    return true;
}

} // namespace Engine
