/*
 * Holds two word groups, one per tab, and keeps one of them on screen. init passes both their
 * sizes and words, and active then builds the entries of the chosen group only. Opening and
 * counting go straight to a group, and the groups' events pass through this class to its own
 * callback, which the window sets.
 */
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWords.h"

#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryWordsEvent.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordsGroup.h"

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

WordDescriptionDictionaryWords::WordDescriptionDictionaryWords(WordDescriptionDictionaryWordsGroup* uiWordsGroupCrossword,
                                                               WordDescriptionDictionaryWordsGroup* uiWordsGroupHiddenWords,
                                                               const Settings& settings)
    : UniversalWindowBlock(settings), uiWordsGroupCrossword_(uiWordsGroupCrossword),
      uiWordsGroupHiddenWords_(uiWordsGroupHiddenWords) {}

// Both groups must exist, as neither is checked here. The words are taken by value and moved on,
// so a caller that passes its own vector keeps it.
void WordDescriptionDictionaryWords::init(std::vector<WordDesc> crosswordWordsDesc,
                                          std::vector<WordDesc> additionalWordsDesc) {
    for (auto* group : {uiWordsGroupCrossword_, uiWordsGroupHiddenWords_}) {
        // Callback and sizes are given before the words, so a group already has them when its init
        // runs.
        group->setCallback(this);
        group->setSizes(windowWidth_, pseudoWindowHeight_, blockWidth_, blockHeight_);
    }
    uiWordsGroupCrossword_->init(std::move(crosswordWordsDesc), false);
    uiWordsGroupHiddenWords_->init(std::move(additionalWordsDesc), true);
}

// For true, the crossword group loses its entries and is switched off, then the hidden words group
// is switched on and filled. The group that leaves is emptied first, so the two lists do not hold
// entries together. Pointers to its entries should not be kept across a switch.
void WordDescriptionDictionaryWords::active(bool isAdditionalWords) {
    getWordsGroup(!isAdditionalWords)->removeItems();
    getWordsGroup(!isAdditionalWords)->object()->setActive(false);
    getWordsGroup(isAdditionalWords)->object()->setActive(true);
    getWordsGroup(isAdditionalWords)->createItems();
}

void WordDescriptionDictionaryWords::openAllDescriptions(bool isAdditionalWords) {
    // Acts on the group asked for, whether or not it is the one on screen.
    getWordsGroup(isAdditionalWords)->openAllDescriptions();
}

// The counts come from the groups, so init has to run first; the window compares opened with
// available to decide whether a button still has something to open.
int WordDescriptionDictionaryWords::getCrosswordOpenedDescriptionsCount() const {
    return uiWordsGroupCrossword_->getOpenedDescriptionsCount();
}
int WordDescriptionDictionaryWords::getCrosswordAvailableDescriptionsCount() const {
    return uiWordsGroupCrossword_->getAvailableDescriptionsCount();
}
int WordDescriptionDictionaryWords::getAdditionalOpenedDescriptionsCount() const {
    return uiWordsGroupHiddenWords_->getOpenedDescriptionsCount();
}
int WordDescriptionDictionaryWords::getAdditionalAvailableDescriptionsCount() const {
    return uiWordsGroupHiddenWords_->getAvailableDescriptionsCount();
}

// Passed on unchanged; the receiver reads the tab from the group. Without a callback the event is
// dropped.
void WordDescriptionDictionaryWords::onAllDescriptionsOpened(WordDescriptionDictionaryWordsGroup& uiWordsGroup) {
    if (callback_) callback_->onAllDescriptionsOpened(uiWordsGroup);
}

void WordDescriptionDictionaryWords::onButtonAdvertisementClicked(WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) {
    if (callback_) callback_->onButtonAdvertisementClicked(uiWordsGroupItem);
}

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
