/*
 * Turns a list of word records into on-screen entries in a scroll area and keeps the count of
 * opened meanings. The sizes and the records must be in place before createItems, which builds the
 * entries and adds up their heights. A later onUpdate scrolls to the top and finishes the entries'
 * setup. When an entry opens, it calls back twice: changeItemHeight corrects the content height,
 * then onDescriptionOpened updates the record and the count.
 */
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordsGroup.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryWordsGroupEvent.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordsGroupItem.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

void WordDescriptionDictionaryWordsGroup::setSizes(float windowWidth, float pseudoWindowHeight, float blockWidth,
                                                   float blockHeight) {
    // Stored only: entries already made keep their old sizes until createItems runs again.
    windowWidth_ = windowWidth;
    pseudoWindowHeight_ = pseudoWindowHeight;
    blockWidth_ = blockWidth;
    blockHeight_ = blockHeight;
}

void WordDescriptionDictionaryWordsGroup::init(std::vector<WordDesc> wordsDesc, bool isRightTab) {
    wordsDesc_ = std::move(wordsDesc);
    isRightTab_ = isRightTab;
    availableDescriptionsCount_ = 0;
    openedDescriptionsCount_ = 0;
    for (const auto& desc : wordsDesc_) {
        // Words with no available description stay out of both counts, so the opened count can
        // still reach the available one.
        if (!desc.getIsAvailableDescription()) continue;
        ++availableDescriptionsCount_;
        if (desc.isOpenedDescription) ++openedDescriptionsCount_;
    }
}

void WordDescriptionDictionaryWordsGroup::createItems() {
    // Clears the previous showing first, so a repeated call does not double the entries or the
    // height.
    removeItems();
    // A share of the block's height: at 1000 the spacing is 1000 * 5 / 100 = 50.
    const float spacing = blockHeight_ * spacingBetweenItemsPercent / 100.0f;
    if (parts_.uiVerticalLayoutGroup) parts_.uiVerticalLayoutGroup->setSpacing(spacing);
    contentHeight_ = 0.0f;
    if (parts_.uiItemTemplate && parts_.uiRectTransformContent) {
        for (std::size_t i = 0; i < wordsDesc_.size(); ++i) {
            const auto& desc = wordsDesc_[i];
            auto object = Engine::instantiate(parts_.uiItemTemplate, "Item" + std::to_string(i),
                                              parts_.uiRectTransformContent->getObject());
            auto item = object->getComponent<WordDescriptionDictionaryWordsGroupItem>();
            // An object without the entry component is dropped and adds neither height nor
            // spacing, while later entries keep the index of their record.
            if (!item) {
                Engine::Object::destroy(object);
                continue;
            }
            item->setSizes(windowWidth_, pseudoWindowHeight_, blockWidth_, blockHeight_);
            item->setCallback(this);
            contentHeight_ += item->init(this, static_cast<int>(i), desc.word, desc.isOpenedWord, desc.description,
                                         desc.isOpenedDescription);
            uiItems_.push_back(item.get());
            itemObjects_.push_back(std::move(object));
        }
    }
    // One spacing per entry, the last included: three entries at a spacing of 50 add 150 to their
    // summed heights.
    contentHeight_ += spacing * static_cast<float>(uiItems_.size());
    applyContentHeight();
    isNeedNormalizeView_ = true;
    // The first onUpdate takes this to 1 and returns; the second takes it to 0 and does the work.
    normalizeCounter_ = 2;
}

void WordDescriptionDictionaryWordsGroup::removeItems() {
    for (const auto& object : itemObjects_) Engine::Object::destroy(object);
    itemObjects_.clear();
    uiItems_.clear();
    contentHeight_ = 0.0f;
    // Cancels a pending scroll to the top, since the entries it was meant for are gone.
    isNeedNormalizeView_ = false;
}

void WordDescriptionDictionaryWordsGroup::onUpdate(float deltaTime) {
    (void)deltaTime;
    if (!isNeedNormalizeView_) return;
    // The layout settles over the next frame; only then is the top of the list known.
    if (--normalizeCounter_ > 0) return;
    isNeedNormalizeView_ = false;
    if (parts_.uiScrollRect) parts_.uiScrollRect->setVerticalNormalizedPosition(1.0f);
    for (auto* item : uiItems_) item->postShowStarted();
}

void WordDescriptionDictionaryWordsGroup::setAdvertisementReadyStatus(bool isReady) {
    for (auto* item : uiItems_) item->setAdvertisementReadyStatus(isReady);
}

void WordDescriptionDictionaryWordsGroup::openAllDescriptions() {
    // The records are marked before the entries open. Each entry reports back through
    // onDescriptionOpened, which finds its record already open and returns, so nothing is counted
    // twice and onAllDescriptionsOpened is not sent.
    for (auto& desc : wordsDesc_) desc.isOpenedDescription = true;
    openedDescriptionsCount_ = availableDescriptionsCount_;
    for (auto* item : uiItems_) item->openDescriptionOnly();
}

void WordDescriptionDictionaryWordsGroup::changeItemHeight(WordDescriptionDictionaryWordsGroupItem& uiItem, float oldHeight,
                                                           float newHeight) {
    (void)uiItem;
    // Only the difference is applied: a content height of 1200 with an entry growing from 250 to
    // 300 becomes 1250.
    contentHeight_ += newHeight - oldHeight;
    applyContentHeight();
}

void WordDescriptionDictionaryWordsGroup::onDescriptionOpened(WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) {
    // The word is the key from an entry to its record; the first match is taken.
    auto found = std::find_if(wordsDesc_.begin(), wordsDesc_.end(),
                              [&](const WordDesc& desc) { return desc.word == uiWordsGroupItem.getWord(); });
    // Already open in the list: opened with the whole list, counted there.
    if (found == wordsDesc_.end() || found->isOpenedDescription) return;
    found->isOpenedDescription = true;
    if (!found->getIsAvailableDescription()) return;
    ++openedDescriptionsCount_;
    // Sent on the opening that completes the count, for instance from 4 of 5 to 5 of 5.
    if (openedDescriptionsCount_ >= availableDescriptionsCount_ && callback_) callback_->onAllDescriptionsOpened(*this);
}

void WordDescriptionDictionaryWordsGroup::onButtonAdvertisementClicked(
    WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) {
    if (callback_) callback_->onButtonAdvertisementClicked(uiWordsGroupItem);
}

void WordDescriptionDictionaryWordsGroup::applyContentHeight() {
    if (!parts_.uiRectTransformContent) return;
    // The width is read back and kept; only the height belongs to this list.
    parts_.uiRectTransformContent->setSizeDelta({parts_.uiRectTransformContent->getSizeDelta().x, contentHeight_});
}

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
