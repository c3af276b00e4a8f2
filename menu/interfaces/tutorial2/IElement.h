#pragma once

namespace Korvalin::Lumetria::Game::UI::Tutorial2 {
class Element;
}

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial2 {

// The menu hears that the player used a button a menu tutorial may be teaching.
class IElement {
public:
    virtual ~IElement() = default;
    virtual void interactWithElement(UI::Tutorial2::Element& element) = 0;

protected:
    IElement() = default;
    IElement(const IElement&) = default;
    IElement& operator=(const IElement&) = default;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Tutorial2
