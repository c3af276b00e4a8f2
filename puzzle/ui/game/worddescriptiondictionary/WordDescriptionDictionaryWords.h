/*
 * Declares a window block that stands between two word groups and the window's callback. Both
 * groups report through the one event interface implemented here, and each report carries the
 * group or the entry it came from. The flag isAdditionalWords picks the group: true for the hidden
 * words, false for the crossword. The lists arrive through init, and active then chooses which one
 * is shown.
 */
#pragma once

#include "data/types/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordDesc.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryWordsGroupEvent.h"
#include "ui/universalwindow/UniversalWindowBlock.h"

#include <vector>

namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary {
class IWordDescriptionDictionaryWordsEvent;
}

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

class WordDescriptionDictionaryWordsGroup;

// The dictionary window's block of word lists: the crossword's and the hidden words', one shown
// at a time; it passes the lists' news on to the window.
class WordDescriptionDictionaryWords final
    : public UI::UniversalWindow::UniversalWindowBlock,
      public Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWordsGroupEvent {
public:
    using WordDesc = Types::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordDesc;

    WordDescriptionDictionaryWords(WordDescriptionDictionaryWordsGroup* uiWordsGroupCrossword,
                                   WordDescriptionDictionaryWordsGroup* uiWordsGroupHiddenWords, const Settings& settings);

    void setCallback(Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWordsEvent* callback) {
        callback_ = callback;
    }
    // Both lists come by value, so a caller that no longer needs them can move them in.
    void init(std::vector<WordDesc> crosswordWordsDesc, std::vector<WordDesc> additionalWordsDesc);
    // Shows one list, making its entries, and drops the other's.
    void active(bool isAdditionalWords);
    void openAllDescriptions(bool isAdditionalWords);

    int getCrosswordOpenedDescriptionsCount() const;
    int getCrosswordAvailableDescriptionsCount() const;
    int getAdditionalOpenedDescriptionsCount() const;
    int getAdditionalAvailableDescriptionsCount() const;
    WordDescriptionDictionaryWordsGroup* getWordsGroup(bool isAdditionalWords) const {
        return isAdditionalWords ? uiWordsGroupHiddenWords_ : uiWordsGroupCrossword_;
    }

    // A group sends this when an entry's opening brings its opened count up to its available
    // count; the group's own openAllDescriptions does not trigger it.
    void onAllDescriptionsOpened(WordDescriptionDictionaryWordsGroup& uiWordsGroup) override;
    void onButtonAdvertisementClicked(WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) override;

private:
    // Plain pointers that getWordsGroup hands out as they stand, so the groups have to outlive
    // their use through this block.
    WordDescriptionDictionaryWordsGroup* uiWordsGroupCrossword_;
    WordDescriptionDictionaryWordsGroup* uiWordsGroupHiddenWords_;
    Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWordsEvent* callback_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
