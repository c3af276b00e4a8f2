/*
 * Lays out one dictionary entry from two flags, whether the word is open and whether its meaning
 * is open, and works out the entry's height. The sizes have to be set before init, which stores
 * the values and calls open to build the layout. openDescriptionOnly later flips the meaning's
 * flag, runs open again and reports the change to the group. The advertisement button is shown or
 * hidden by open but set up in postShowStarted, so that call has to come after init.
 */
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordsGroupItem.h"

#include "data/types/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordDesc.h"
#include "data/localization/Manager.h"
#include "data/utils/ColorUtils.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/WeakCallback.h"
#include "engine/text/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/interfaces/game/worddescriptiondictionary/IWordDescriptionDictionaryWordsGroupItemEvent.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordsGroup.h"
#include "services/advertisement/Manager.h"
#include "ui/UniversalButton.h"

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {
namespace {

// Top-left anchored and pivoted, so a y measured down from the entry's top is -y here.
void placeTopLeft(Engine::UI::RectTransform& rect, float x, float y, float rectWidth, float rectHeight) {
    // Both anchors sit on the same point, so the size delta set below is the rectangle's real size
    // and not an offset from its parent's.
    rect.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.setPivot({0.0f, 1.0f});
    rect.setAnchoredPosition({x, -y});
    rect.setSizeDelta({rectWidth, rectHeight});
}

} // namespace

float WordDescriptionDictionaryWordsGroupItem::openedWordCharacterSpacing() {
    // A length of the block's height over a font size of the same height, in hundredths of an em.
    return openedWordSpacingPercent / openedWordHeightPercent * 100.0f;
}

void WordDescriptionDictionaryWordsGroupItem::setSizes(float windowWidth, float pseudoWindowHeight, float blockWidth,
                                                       float blockHeight) {
    // Read later by width and height, so a change shows only at the next open.
    windowWidth_ = windowWidth;
    pseudoWindowHeight_ = pseudoWindowHeight;
    blockWidth_ = blockWidth;
    blockHeight_ = blockHeight;
}

float WordDescriptionDictionaryWordsGroupItem::init(WordDescriptionDictionaryWordsGroup* uiWordsGroup, int itemIndex,
                                                    const Common::LetterString& word, bool isOpenedWord,
                                                    const std::string& description, bool isOpenedDescription) {
    uiWordsGroup_ = uiWordsGroup;
    word_ = word;
    isOpenedWord_ = isOpenedWord;
    description_ = description;
    isOpenedDescription_ = isOpenedDescription;
    if (parts_.uiImageBackground) {
        // The index counts from zero, so the first entry, index 0, takes the odd colour and the
        // second takes the other.
        parts_.uiImageBackground->setColor(
            Utils::ColorUtils::parse(itemIndex % 2 == 0 ? strOddItemIndexColor : strHonestItemIndexColor));
    }
    // The height is returned and not reported to the group: createItems adds it itself, and a
    // changeItemHeight call here would count it twice.
    itemHeight_ = open();
    return itemHeight_;
}

float WordDescriptionDictionaryWordsGroupItem::openDescriptionOnly() {
    // A meaning that is already open changes nothing and sends no reports, so repeated calls
    // cannot raise the group's height or count again.
    if (isOpenedDescription_) return 0.0f;
    isOpenedDescription_ = true;
    const float oldHeight = itemHeight_;
    itemHeight_ = open();
    // The group's height is corrected before the callback, so whoever hears that the meaning
    // opened already finds the new content height.
    if (uiWordsGroup_) uiWordsGroup_->changeItemHeight(*this, oldHeight, itemHeight_);
    if (callback_) callback_->onDescriptionOpened(*this);
    return itemHeight_ - oldHeight;
}

// Rebuilds the entry from the current flags, with total as the running distance from its top; each
// part adds its height, and the meaning is placed at the value reached so far. With a block height
// of 1000, a closed word and a closed meaning give 100 + 16.7 + 75 + 25 = 216.7. It returns the
// height and leaves itemHeight_ to the caller, which still needs the old value.
float WordDescriptionDictionaryWordsGroupItem::open() {
    float total = 0.0f;
    // open also runs when a meaning is opened under a closed word; without this the new circles
    // would be added to the old ones.
    for (const auto& circle : circles_) Engine::Object::destroy(circle);
    circles_.clear();
    if (isOpenedWord_) {
        if (parts_.uiRectTransformClosedWordCircles) parts_.uiRectTransformClosedWordCircles->object()->setActive(false);
        if (parts_.uiTextOpenedWord) {
            parts_.uiTextOpenedWord->object()->setActive(true);
            parts_.uiTextOpenedWord->setText(Engine::Culture::toUpper(word_.toString()));
            parts_.uiTextOpenedWord->setFontSizeMax(height(openedWordHeightPercent));
            parts_.uiTextOpenedWord->setFontSize(height(openedWordHeightPercent));
            parts_.uiTextOpenedWord->setCharacterSpacing(openedWordCharacterSpacing());
            if (auto* rect = Engine::UI::RectTransform::of(parts_.uiTextOpenedWord->object())) {
                placeTopLeft(*rect, width(openedWordXPercent), height(openedWordYPercent), blockWidth_,
                             height(openedWordHeightPercent));
            }
        }
        // Adds the word's height but not its Y offset. At a block height of 1000 the word's box
        // covers 25 to 100, and an opened meaning below it starts at 75 + 33.4 = 108.4.
        total += height(openedWordHeightPercent);
    } else {
        if (parts_.uiTextOpenedWord) parts_.uiTextOpenedWord->object()->setActive(false);
        if (auto* circles = parts_.uiRectTransformClosedWordCircles) {
            circles->object()->setActive(true);
            placeTopLeft(*circles, 0.0f, 0.0f, blockWidth_, height(closedWordCircleSizePercent + closedWordCircleYPercent));
            const float side = height(closedWordCircleSizePercent);
            // Distance between the left edges of neighbouring circles. At a block height of 1000
            // the side is 75 and the step 95, so the third circle starts 190 to the right of the
            // first.
            const float step = side + height(closedWordCircleSpacingPercent);
            for (int i = 0; i < word_.getLettersCount() && parts_.uiClosedWordCircleTemplate; ++i) {
                auto circle = Engine::instantiate(parts_.uiClosedWordCircleTemplate, "Circle" + std::to_string(i),
                                                  circles->getObject());
                if (auto* rect = Engine::UI::RectTransform::of(circle)) {
                    placeTopLeft(*rect, width(closedWordCircleXPercent) + static_cast<float>(i) * step,
                                 height(closedWordCircleYPercent), side, side);
                }
                circles_.push_back(std::move(circle));
            }
        }
        // The row's height is taken up whatever the number of letters, and even when there is no
        // template to make circles from.
        total += height(closedWordCircleSizePercent + closedWordCircleYPercent);
    }

    // The wide gap is used only when both parts are open. The other three pairings share one
    // value, so a single constant serves them all.
    const bool isWideGap = isOpenedWord_ && isOpenedDescription_;
    total += height(isWideGap ? spacingBetweenOpenedWordAndOpenedDescriptionPercent
                              : spacingBetweenClosedWordAndClosedDescriptionPercent);

    if (isOpenedDescription_) {
        isNeedAdvertisementButton_ = false;
        if (parts_.uiImageClosedDescription) parts_.uiImageClosedDescription->object()->setActive(false);
        float textHeight = 0.0f;
        if (auto* text = parts_.uiTextOpenedDescription) {
            text->object()->setActive(true);
            text->setText(description_);
            text->setFontSizeMax(height(openedDescriptionHeightPercent));
            text->setFontSize(height(openedDescriptionHeightPercent));
            const float textWidth = width(openedDescriptionWidthPercent);
            // Measured after the text and font size are set, because the height needed at this
            // fixed width depends on both. A meaning that wraps to more lines makes the entry
            // taller.
            textHeight = text->getPreferredValues(textWidth).y;
            if (auto* rect = Engine::UI::RectTransform::of(text->object())) {
                placeTopLeft(*rect, width(openedDescriptionXPercent), total, textWidth, textHeight);
            }
        }
        total += textHeight;
    } else {
        // Asks a temporary record with a closed meaning, so the button follows the same
        // getIsAvailableDescription rule by which the group counts its available words.
        isNeedAdvertisementButton_ =
            Types::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordDesc(word_, isOpenedWord_, description_,
                                                                                          false)
                .getIsAvailableDescription();
        if (parts_.uiTextOpenedDescription) parts_.uiTextOpenedDescription->object()->setActive(false);
        if (auto* image = parts_.uiImageClosedDescription) {
            image->object()->setActive(true);
            if (auto* rect = Engine::UI::RectTransform::of(image->object())) {
                placeTopLeft(*rect, width(closedDescriptionXPercent), total, width(closedDescriptionWidthPercent),
                             height(closedDescriptionHeightPercent));
            }
        }
        total += height(closedDescriptionHeightPercent);
    }
    total += height(bottomMarginPercent);

    if (parts_.uiRectTransform) parts_.uiRectTransform->setSizeDelta({parts_.uiRectTransform->getSizeDelta().x, total});
    // Once the meaning is open this hides the button, as the flag was cleared above.
    if (parts_.uiAdvertisementButton) parts_.uiAdvertisementButton->setActive(isNeedAdvertisementButton_);
    return total;
}

void WordDescriptionDictionaryWordsGroupItem::postShowStarted() {
    // Uses the flag that open worked out; entries that need no button are left alone.
    if (!isNeedAdvertisementButton_ || !parts_.uiButtonAdvertisement) return;
    auto& button = *parts_.uiButtonAdvertisement;
    button.init();
    button.resetStates();
    const auto* advertisement = Managers::Advertisement::Manager::getInstance();
    // Where no advertisement ever comes the button is off, not greyed: a tap says why.
    const bool isOff = !advertisement || !advertisement->getIsOffered();
    // Has to come before the readiness call below: setAdvertisementReadyStatus asks the button
    // whether it is off and, if so, neither enables nor disables it.
    button.setIsOff(isOff);
    setAdvertisementReadyStatus(advertisement && advertisement->getIsShowRewardedReady(
                                                     Managers::Advertisement::RewardedActionID::wordDescriptionDictionary));
    // Falls back to the normal icon when the button is off but no off icon was supplied.
    button.setOnlyIcon(isOff && parts_.uiSpriteAdvertisementOffIcon ? parts_.uiSpriteAdvertisementOffIcon : parts_.uiSpriteAdvertisementIcon,
                       1.0f);
    // Removes the handler of an earlier call before the new one is set. The new handler reads
    // callback_ at the moment of the click, so a later setCallback still takes effect.
    button.unsetClickedEvent();
    button.setClickedEvent(Engine::weakCallback(*this, [this](UniversalButton&) {
        if (callback_) callback_->onButtonAdvertisementClicked(*this);
    }));
    if (auto* text = parts_.uiTextAdvertisement) {
        text->setMargins({});
        text->setFontSizeMax(static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y));
        const auto* localization = Managers::Localization::Manager::getInstance();
        // Until the localization is initialized the text keeps what it already shows.
        if (localization && localization->getIsInitialized()) {
            text->setText(localization->getText("game.wordDescriptionDictionary.openDescription"));
        }
    }
}

void WordDescriptionDictionaryWordsGroupItem::setAdvertisementReadyStatus(bool isReady) {
    // These tests let the group send the readiness to all its entries alike; the ones with no
    // button, or with an off one, ignore it.
    if (!isNeedAdvertisementButton_ || !parts_.uiButtonAdvertisement || parts_.uiButtonAdvertisement->getIsOff()) return;
    if (isReady) parts_.uiButtonAdvertisement->enable();
    else parts_.uiButtonAdvertisement->disable();
}

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
