#pragma once

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial {

// The tutorial screen reports a click on its dark layer.
class IScreenToController {
public:
    virtual ~IScreenToController() = default;
    virtual void onClickEvent() = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Tutorial
