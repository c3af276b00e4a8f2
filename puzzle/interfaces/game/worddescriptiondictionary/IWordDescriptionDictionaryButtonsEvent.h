#pragma once

namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary {

// The two meaning buttons' clicks, with the price to pay (0 for a hint from the stock);
// true when the meanings were opened.
class IWordDescriptionDictionaryButtonsEvent {
public:
    virtual ~IWordDescriptionDictionaryButtonsEvent() = default;
    virtual bool onButtonCrosswordWordDescsClicked(int cost) = 0;
    virtual bool onButtonAdditionalWordDescsClicked(int cost) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary
