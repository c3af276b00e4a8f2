/*
 * Keeps its object alive across scene changes and writes the name of whatever object is handed to
 * click to the engine log; a null object is ignored.
 */
#include "data/touchlog/Manager.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Korvalin::Lumetria::Game::Managers::Touchlog {

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
    internalDataManager_ = InternalData::Manager::getInstance();
}

void Manager::click(const Engine::Object* object) const {
    if (!object) return;
    Engine::Log::info(object->getName());
}

} // namespace Korvalin::Lumetria::Game::Managers::Touchlog
