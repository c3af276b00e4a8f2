#pragma once

namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary {

// The dictionary window's owner, the game scene; the window only keeps it.
class IWordDescriptionDictionaryWindowEvent {
public:
    virtual ~IWordDescriptionDictionaryWindowEvent() = default;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary
