#pragma once

#include "engine/core/Component.h"

namespace Korvalin::Lumetria::Game::UI::Shop {

// The mark on a shop control panel that says free coins can be earned now.
class ExclamationMark final : public Engine::Component {
public:
    void show();
    void hide();
    bool getIsShown() const;
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
