/*
 * Starts the chain of notices at a single entry: its list hears that one description was opened or
 * that the entry's advertisement button was clicked.
 */
#pragma once

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {
class WordDescriptionDictionaryWordsGroup;
class WordDescriptionDictionaryWordsGroupItem;
} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary

namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary {

// One entry's news for its list.
class IWordDescriptionDictionaryWordsGroupItemEvent {
public:
    // Virtual, so that an implementer deleted through this interface is destroyed completely.
    virtual ~IWordDescriptionDictionaryWordsGroupItemEvent() = default;
    virtual void onDescriptionOpened(UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) = 0;
    virtual void onButtonAdvertisementClicked(UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary
