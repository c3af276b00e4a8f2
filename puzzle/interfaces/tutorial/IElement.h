#pragma once

namespace Korvalin::Lumetria::Game::UI::Tutorial {
class Element;
}

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial {

// A control that a level tutorial watches reports that the player used it.
class IElement {
public:
    virtual ~IElement() = default;
    virtual void interactWithElement(UI::Tutorial::Element& element) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Tutorial
