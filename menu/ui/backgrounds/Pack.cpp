/*
 * Lays out one pack panel and fills it from a PackInfo. The panel's parts are measured in shares
 * of a pseudo-height derived from the screen width, so the layout keeps its proportions on
 * different screens. init sizes the pictures and caption first, then takes the coming-soon or the
 * ordinary branch, and sets the panel's own size once the level block's height is known. doGift
 * relies on the PackInfo that init stored.
 */
#include "menu/ui/backgrounds/Pack.h"

#include "data/localization/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ui/backgrounds/BlockLevels.h"
#include "menu/ui/backgrounds/MiniBackground.h"
#include "ui/LinearGradient.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

using Enums::Backgrounds::BackgroundStatus;
using Enums::Backgrounds::PackStatus;

namespace {

// Only the active pack compares numbers: with activeLevelNumber 3, pictures 1 and 2 are completed,
// 3 is active, 4 and 5 are not available.
BackgroundStatus miniStatus(const Types::Backgrounds::PackInfo& info, int number) {
    switch (info.status) {
    case PackStatus::notAvailable: return BackgroundStatus::notAvailable;
    case PackStatus::completed: return BackgroundStatus::completed;
    case PackStatus::active:
        return number < info.activeLevelNumber    ? BackgroundStatus::completed
               : number == info.activeLevelNumber ? BackgroundStatus::active
                                                  : BackgroundStatus::notAvailable;
    }
    // Reached only by a status value outside the enumeration; it counts as locked.
    return BackgroundStatus::notAvailable;
}

void setText(Engine::UI::Text* text, const std::string& id, float maxFontSize) {
    if (!text) return;
    auto* localization = Managers::Localization::Manager::getInstance();
    if (!localization) {
        Engine::Log::error("UI.Backgrounds.Pack: no interface texts for \"" + id + "\"");
        return;
    }
    text->setText(localization->getText(id));
    text->setFontSizeMax(maxFontSize);
}

// Takes the base component so that texts, rectangles, pictures and the level block go through one
// null check.
void setActive(const Engine::Component* part, bool isActive) {
    if (part && part->object()) part->object()->setActive(isActive);
}

} // namespace

void Pack::init(const Types::Backgrounds::PackInfo& packInfo) {
    if (!checkAlive("init")) return;
    packInfo_ = packInfo;
    const Engine::Vector2Int screen = Utils::ScreenUtils::getSizeInReferenceSpace();
    const auto referenceHeight = static_cast<float>(screen.y);
    packWidth_ = packWidthPercent / 100.0f * static_cast<float>(screen.x);
    // On a reference screen 1080 wide the panel is about 960 wide and p about 440.4.
    const float p = packWidth_ / packPseudoHeightRatio;
    packPseudoHeight_ = p;

    // The pictures' row and the caption above it, in shares of the pseudo-height.
    const float picturesHeight = miniBackgroundsHeightPercent / 100.0f * p;
    // Distance from the panel's top to the pictures' lower edge. With p 440.4 the row is 250.2
    // high and centred 237.8 down, so it ends at 362.9.
    const float picturesBottom = miniBackgroundsCentreShare * p + 0.5f * picturesHeight;
    if (auto* rect = parts_.uiRectTransformMiniBackgrounds) {
        rect->setSizeDelta({miniBackgroundsWidthPercent / 100.0f * packWidth_, picturesHeight});
        rect->setAnchoredPosition({0.0f, -miniBackgroundsCentreShare * p});
    }
    if (auto* rect = parts_.uiRectTransformCaption) {
        // The caption fills what is left above the pictures: 237.8 - 125.1 = 112.7 in the same
        // example.
        const float captionHeight = miniBackgroundsCentreShare * p - 0.5f * picturesHeight;
        rect->setSizeDelta({miniBackgroundsWidthPercent / 100.0f * packWidth_, captionHeight});
        rect->setAnchoredPosition({0.0f, -0.5f * captionHeight});
    }

    if (!packInfo.isComingSoon) setText(parts_.uiTextCaption, captionPrefix + packInfo.translationID, referenceHeight);
    if (auto* gradient = parts_.uiLinearGradientBackground) {
        // Both colours are set before the gradient's init.
        gradient->setStartingColor(packInfo.startingColor);
        gradient->setEndingColor(packInfo.endingColor);
        gradient->init();
    }

    // The pseudo-height is the final height unless the level block is shown below.
    float height = p;
    if (packInfo.isComingSoon) {
        setActive(parts_.uiTextCaption, false);
        setActive(parts_.uiRectTransformMiniBackgrounds, false);
        // The pictures are switched off one by one as well, which holds even when their container
        // is not set.
        for (auto* mini : parts_.uiMiniBackground) setActive(mini, false);
        setActive(parts_.uiTextComingSoon, true);
        setText(parts_.uiTextComingSoon, comingSoonID, referenceHeight);
    } else {
        setActive(parts_.uiTextComingSoon, false);
        const float miniBackgroundsWidth = miniBackgroundsWidthPercent / 100.0f * packWidth_;
        for (int n = 1; n <= miniBackgroundsCount; ++n) {
            if (auto* mini = parts_.uiMiniBackground[static_cast<std::size_t>(n - 1)]) {
                mini->init(miniBackgroundsWidth, packInfo.name, n, miniStatus(packInfo, n));
            }
        }
        if (packInfo.status == PackStatus::active && parts_.uiBlockLevels) {
            auto& block = *parts_.uiBlockLevels;
            // The block is initialised before getBlockHeight is read, since the panel's height is
            // built on that value.
            block.init(packWidth_, p, packInfo.levelsCountPerBackground, packInfo.startingRangeLevelNumber,
                       packInfo.activeLevelNumber);
            const float spacingAfter = spacingAfterMiniBackgroundsPercent / 100.0f * p;
            block.setY(-picturesBottom - spacingAfter);
            // Adds up from the top: with p 440.4 this is 362.9 + 40.0 + the block's height + 50.0.
            height = picturesBottom + spacingAfter + block.getBlockHeight() + spacingBeforeEndPercent / 100.0f * p;
        }
    }
    // Coming soon wins over an active status, because the block was not initialised on that
    // branch.
    if (packInfo.status != PackStatus::active || packInfo.isComingSoon) setActive(parts_.uiBlockLevels, false);
    packHeight_ = height;
    getRectTransform().setSizeDelta({packWidth_, packHeight_});
    // The base class starts last, when the panel has its final size and contents.
    EmergenceAndDisappearance::init();
}

void Pack::doGift(Engine::UI::RectTransform& content, const Engine::Component& owner, PrizeChest::GiftEvent callback) {
    if (!parts_.uiBlockLevels || packInfo_.status != PackStatus::active) {
        Engine::Log::error("UI.Backgrounds.Pack: the pack \"" + packInfo_.name + "\" has no level block to play the gift");
        // The callback runs even without a level block, so the caller's sequence does not stall.
        if (callback) callback();
        return;
    }
    parts_.uiBlockLevels->doGift(content, owner, std::move(callback));
}

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds
