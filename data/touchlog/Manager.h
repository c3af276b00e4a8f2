#pragma once

#include "data/MonoSingleton.h"

#include <memory>

namespace Engine {
class Object;
}

namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}

namespace Korvalin::Lumetria::Game::Managers::Touchlog {

// A developer aid that scenes can bind to controls: it writes the touched object's name to
// the engine log. No game code creates it.
class Manager : public MonoSingleton<Manager> {
public:
    void onCreate() override;
    void click(const Engine::Object* object) const;

private:
    InternalData::Manager* internalDataManager_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::Managers::Touchlog
