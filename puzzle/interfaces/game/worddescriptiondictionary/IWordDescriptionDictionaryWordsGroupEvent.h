/*
 * Forms the middle step between an entry's list and the words block, with the same two notices as
 * the window's interface, so that a block can forward the arguments as they are.
 */
#pragma once

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {
// Only references are passed below, so this header needs no UI header.
class WordDescriptionDictionaryWordsGroup;
class WordDescriptionDictionaryWordsGroupItem;
} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary

namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary {

// One list's news for the words block, passed on upwards unchanged.
class IWordDescriptionDictionaryWordsGroupEvent {
public:
    virtual ~IWordDescriptionDictionaryWordsGroupEvent() = default;
    virtual void onAllDescriptionsOpened(UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroup& uiWordsGroup) = 0;
    virtual void onButtonAdvertisementClicked(UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary
