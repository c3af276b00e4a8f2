/*
 * Hides an object that is active when the component is created and uses the flag saved then to
 * switch it back on once initialisation finishes.
 */
#include "frame/base/sceneinit/WaitObject.h"

#include "engine/core/Object.h"

namespace Korvalin::Lumetria::Game::SceneInit {

void WaitObject::onCreate() {
    saveActive_ = object()->isActiveSelf();
    if (mode_ == Mode::disableDuringInit && saveActive_) object()->setActive(false);
}

void WaitObject::finishInitialization() {
    if (mode_ == Mode::disableDuringInit && saveActive_) object()->setActive(true);
}

} // namespace Korvalin::Lumetria::Game::SceneInit
