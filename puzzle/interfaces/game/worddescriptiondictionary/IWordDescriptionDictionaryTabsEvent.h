#pragma once

namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary {

// A tab chosen: the hidden words' when isRight, else the crossword's.
class IWordDescriptionDictionaryTabsEvent {
public:
    virtual ~IWordDescriptionDictionaryTabsEvent() = default;
    virtual void onTabClicked(bool isRight) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary
