/*
 * Declares a list that holds its data twice: records that stay, and entries that createItems makes
 * from them and removeItems destroys. An owner gives it the callback, the sizes and the records,
 * then calls createItems, and onUpdate completes the showing. Entries report upwards through the
 * item event interface, and the group passes on the advertisement clicks and the news that its
 * last available meaning was opened.
 */
#pragma once

#include "data/types/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordDesc.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryWordsGroupItemEvent.h"

#include <memory>
#include <vector>

namespace Engine::UI {
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary {
class IWordDescriptionDictionaryWordsGroupEvent;
}

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

class WordDescriptionDictionaryWordsGroupItem;

// One tab's scrolling list of entries. The entries exist only while the list is shown; the
// list of records keeps the opened meanings between showings.
class WordDescriptionDictionaryWordsGroup final
    : public Engine::Component,
      public Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWordsGroupItemEvent {
public:
    using WordDesc = Types::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordDesc;
    // In percent of the block's height, not of an entry's: a block 800 high gives 40.
    static constexpr float spacingBetweenItemsPercent = 5.0f;

    // The pointers may be null and are tested before use; without the template or the content
    // rectangle no entries are made.
    struct Parts {
        Engine::UI::ScrollRect* uiScrollRect = nullptr;
        Engine::UI::RectTransform* uiRectTransformContent = nullptr;
        Engine::UI::VerticalLayoutGroup* uiVerticalLayoutGroup = nullptr;
        // Makes an entry: a rectangle with a WordDescriptionDictionaryWordsGroupItem.
        Engine::Template uiItemTemplate;
    };

    explicit WordDescriptionDictionaryWordsGroup(Parts parts) : parts_(std::move(parts)) {}

    void onUpdate(float deltaTime) override;

    // Null is accepted: both reports to the callback test it first.
    void setCallback(Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWordsGroupEvent* callback) {
        callback_ = callback;
    }
    void setSizes(float windowWidth, float pseudoWindowHeight, float blockWidth, float blockHeight);
    void init(std::vector<WordDesc> wordsDesc, bool isRightTab);
    void createItems();
    void removeItems();
    // Every meaning of the list open; the shown entries open on screen.
    void openAllDescriptions();
    // The advertisement buttons of the created entries follow the placement's readiness.
    void setAdvertisementReadyStatus(bool isReady);
    // For an entry that has already laid itself out anew; it moves the total by newHeight -
    // oldHeight.
    void changeItemHeight(WordDescriptionDictionaryWordsGroupItem& uiItem, float oldHeight, float newHeight);

    void onDescriptionOpened(WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) override;
    void onButtonAdvertisementClicked(WordDescriptionDictionaryWordsGroupItem& uiWordsGroupItem) override;

    bool getIsRightTab() const { return isRightTab_; }
    int getAvailableDescriptionsCount() const { return availableDescriptionsCount_; }
    int getOpenedDescriptionsCount() const { return openedDescriptionsCount_; }
    // Entry heights plus one spacing per entry; zero while no entries exist.
    float getContentHeight() const { return contentHeight_; }
    const std::vector<WordDesc>& getWordsDesc() const { return wordsDesc_; }
    // These pointers go stale at the next createItems or removeItems, so do not keep them across
    // either call.
    const std::vector<WordDescriptionDictionaryWordsGroupItem*>& getItems() const { return uiItems_; }

private:
    void applyContentHeight();

    Parts parts_;
    std::vector<WordDesc> wordsDesc_;
    // Points into the objects held in itemObjects_; the two lists are filled and cleared together,
    // so equal indexes belong to the same entry.
    std::vector<WordDescriptionDictionaryWordsGroupItem*> uiItems_;
    std::vector<std::shared_ptr<Engine::Object>> itemObjects_;
    Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWordsGroupEvent* callback_ = nullptr;
    // Both counts come from the records, not the entries, so they hold while the list is hidden
    // too.
    int availableDescriptionsCount_ = 0;
    int openedDescriptionsCount_ = 0;
    float windowWidth_ = 0.0f;
    float pseudoWindowHeight_ = 0.0f;
    float blockWidth_ = 0.0f;
    float blockHeight_ = 0.0f;
    bool isRightTab_ = false;
    float contentHeight_ = 0.0f;
    // Set by createItems; cleared by onUpdate when the countdown ends, or earlier by removeItems.
    bool isNeedNormalizeView_ = false;
    int normalizeCounter_ = 0;
};

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
