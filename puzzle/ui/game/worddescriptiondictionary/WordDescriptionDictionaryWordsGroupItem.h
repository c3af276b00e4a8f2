#pragma once

#include "common/LetterString.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Engine {
class Sprite;
}
namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary {
class IWordDescriptionDictionaryWordsGroupItemEvent;
}
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

class WordDescriptionDictionaryWordsGroup;

// One dictionary entry: the word as letters or as one circle per letter, and its meaning as
// text or as a placeholder bar. Lengths are shares of the words block: X and widths of its
// width W, the rest of its height H; y runs down from the entry's top.
class WordDescriptionDictionaryWordsGroupItem final : public Engine::Component {
public:
    static constexpr float closedWordCircleXPercent = 4.73f;
    static constexpr float closedDescriptionXPercent = 4.73f;
    static constexpr float openedWordXPercent = 4.73f;
    static constexpr float openedDescriptionXPercent = 4.73f;
    static constexpr float closedWordCircleYPercent = 2.5f;
    static constexpr float openedWordYPercent = 2.5f;
    static constexpr float closedWordCircleSizePercent = 7.5f;
    static constexpr float openedWordHeightPercent = 7.5f;
    static constexpr float closedDescriptionHeightPercent = 7.5f;
    static constexpr float closedWordCircleSpacingPercent = 2.0f;
    static constexpr float openedWordSpacingPercent = 2.0f;
    static constexpr float spacingBetweenClosedWordAndClosedDescriptionPercent = 1.67f;
    static constexpr float spacingBetweenClosedWordAndOpenedDescriptionPercent = 1.67f;
    static constexpr float spacingBetweenOpenedWordAndClosedDescriptionPercent = 1.67f;
    static constexpr float spacingBetweenOpenedWordAndOpenedDescriptionPercent = 3.34f;
    static constexpr float closedDescriptionWidthPercent = 55.0f;
    static constexpr float openedDescriptionWidthPercent = 80.41f;
    static constexpr float openedDescriptionHeightPercent = 7.0f;
    static constexpr float bottomMarginPercent = 2.5f;
    static constexpr const char* strOddItemIndexColor = "#EEEEEEFF";
    static constexpr const char* strHonestItemIndexColor = "#FFFFFFFF";

    struct Parts {
        Engine::UI::RectTransform* uiRectTransform = nullptr;
        Engine::UI::Image* uiImageBackground = nullptr;
        Engine::UI::RectTransform* uiRectTransformClosedWordCircles = nullptr;
        Engine::Template uiClosedWordCircleTemplate;
        Engine::UI::Text* uiTextOpenedWord = nullptr;
        Engine::UI::Image* uiImageClosedDescription = nullptr;
        Engine::UI::Text* uiTextOpenedDescription = nullptr;
        // The advertisement button's object with its text; set up by the window's show.
        Engine::Object* uiAdvertisementButton = nullptr;
        // Its button, the text beside it and the button's icon; none in a bare entry.
        UniversalButton* uiButtonAdvertisement = nullptr;
        Engine::UI::Text* uiTextAdvertisement = nullptr;
        std::shared_ptr<const Engine::Sprite> uiSpriteAdvertisementIcon;
        // The struck-through icon of a button where no advertisement ever comes.
        std::shared_ptr<const Engine::Sprite> uiSpriteAdvertisementOffIcon;
    };

    explicit WordDescriptionDictionaryWordsGroupItem(Parts parts) : parts_(std::move(parts)) {}

    void setSizes(float windowWidth, float pseudoWindowHeight, float blockWidth, float blockHeight);
    void setCallback(Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWordsGroupItemEvent* callback) {
        callback_ = callback;
    }
    // Keeps the values, colours and lays out the entry; its height.
    float init(WordDescriptionDictionaryWordsGroup* uiWordsGroup, int itemIndex, const Common::LetterString& word,
               bool isOpenedWord, const std::string& description, bool isOpenedDescription);
    // Opens a closed meaning on screen and reports it; the new height minus the old one.
    float openDescriptionOnly();
    // Sets up the advertisement button once the list stands: its readiness, its icon, its
    // text and its click, which goes up the lists to the window.
    void postShowStarted();
    void setAdvertisementReadyStatus(bool isReady);

    const Common::LetterString& getWord() const { return word_; }
    bool getIsOpenedWord() const { return isOpenedWord_; }
    const std::string& getDescription() const { return description_; }
    bool getIsOpenedDescription() const { return isOpenedDescription_; }
    bool getIsNeedAdvertisementButton() const { return isNeedAdvertisementButton_; }
    float getItemHeight() const { return itemHeight_; }
    WordDescriptionDictionaryWordsGroup* getWordDescriptionDictionaryWordsGroup() const { return uiWordsGroup_; }
    // The opened word's character spacing, in the text's hundredths of an em.
    static float openedWordCharacterSpacing();

private:
    float open();
    float width(float percent) const { return blockWidth_ * percent / 100.0f; }
    float height(float percent) const { return blockHeight_ * percent / 100.0f; }

    Parts parts_;
    Interfaces::Game::WordDescriptionDictionary::IWordDescriptionDictionaryWordsGroupItemEvent* callback_ = nullptr;
    float windowWidth_ = 0.0f;
    float pseudoWindowHeight_ = 0.0f;
    float blockWidth_ = 0.0f;
    float blockHeight_ = 0.0f;
    WordDescriptionDictionaryWordsGroup* uiWordsGroup_ = nullptr;
    float itemHeight_ = 0.0f;
    Common::LetterString word_;
    bool isOpenedWord_ = false;
    std::string description_;
    bool isOpenedDescription_ = false;
    bool isNeedAdvertisementButton_ = false;
    std::vector<std::shared_ptr<Engine::Object>> circles_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
