#pragma once

#include "data/Singleton.h"

#include <array>
#include <string_view>

namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}

namespace Korvalin::Lumetria::Game::Managers::Purchase {

// Sells the six consumable coin packs through the platform's store. This first form has no
// store service yet: `init` takes the player model once and starts nothing, so no product
// list ever arrives.
class Manager : public Singleton<Manager> {
public:
    static constexpr std::array<std::string_view, 6> productIDs{
        "com.korvalin.lumetria.120gold",  "com.korvalin.lumetria.360gold",  "com.korvalin.lumetria.670gold",
        "com.korvalin.lumetria.1470gold", "com.korvalin.lumetria.3120gold", "com.korvalin.lumetria.6720gold",
    };

    Manager() = default;

    // Does nothing when it has already run.
    void init();
    bool getIsInitStarted() const { return isInitStarted_; }

private:
    bool isInitStarted_ = false;
    InternalData::Manager* internalDataManager_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::Managers::Purchase
