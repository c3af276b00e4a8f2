/*
 * Carries two notices up to the window, each with the list or entry it concerns, so that one
 * receiver can serve several lists.
 */
#pragma once

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {
// Declarations are enough, because the methods take references only; an implementer that uses the
// objects must include their headers.
class WordDescriptionDictionaryWordsGroup;
class WordDescriptionDictionaryWordsGroupItem;
} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary

namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary {

// The word lists' news for the window.
class IWordDescriptionDictionaryWordsEvent {
public:
    virtual ~IWordDescriptionDictionaryWordsEvent() = default;
    virtual void onAllDescriptionsOpened(UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroup& uiWordsGroup) = 0;
    virtual void onButtonAdvertisementClicked(UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary
