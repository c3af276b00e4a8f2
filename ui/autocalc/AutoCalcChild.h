#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::AutoCalc {

// A part of a screen that sizes something of its own from its rectangle when told to.
class AutoCalcChild : public Engine::Component {
public:
    virtual void calc() = 0;

    std::string uiID;
    Engine::UI::RectTransform* uiRectTransform = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::AutoCalc
