/*
 * Shows one cell of a levels row either as a number on a round plate or as the gift chest, as init
 * decides. doGift hands the chest its flight parent and the callback and starts it. The chest
 * destroys itself when done, so code here reaches it through getChest, which checks that it still
 * exists, and not through the stored pointer.
 */
#include "menu/ui/backgrounds/Level.h"

#include "data/utils/ColorUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ui/backgrounds/Chest.h"
#include "ui/Style.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

using Enums::Backgrounds::LevelStatus;

namespace {

// The plate keeps the number readable: dark under the light numbers, light under the dark one.
Engine::Color plateColor(LevelStatus status) {
    switch (status) {
    case LevelStatus::completed: return Style::panel;
    case LevelStatus::active: return Style::background;
    case LevelStatus::notAvailable: return Style::cellEdge;
    }
    // Reached only by a value outside the three named statuses.
    return Style::panel;
}

} // namespace

void Level::onCreate() {
    // The weak reference outlives the chest without keeping it alive, which the raw pointer in
    // parts_ cannot tell.
    if (parts_.uiChest) chestObject_ = parts_.uiChest->getObject();
}

Chest* Level::getChest() const {
    auto chest = chestObject_.lock();
    // Both checks count: an object already destroyed may still be held by someone, in which case
    // the lock succeeds.
    return chest && !chest->isDestroyed() ? parts_.uiChest : nullptr;
}

Engine::Color Level::getNumberColor(LevelStatus levelStatus) {
    switch (levelStatus) {
    case LevelStatus::completed: return Utils::ColorUtils::parse(colorCompleted);
    case LevelStatus::active: return Utils::ColorUtils::parse(colorActive);
    case LevelStatus::notAvailable: return Utils::ColorUtils::parse(colorNotAvailable);
    }
    return Utils::ColorUtils::parse(colorNotAvailable);
}

void Level::init(float levelWidth, int levelNumber, LevelStatus levelStatus, bool isGift) {
    isGift_ = isGift;
    levelNumber_ = levelNumber;
    // A level is square, its height taken from the width.
    if (auto* rect = Engine::UI::RectTransform::of(object())) rect->setSizeDelta({levelWidth, levelWidth});
    auto* number = parts_.uiTextLevelNumber;
    // A gift level has no number or plate, so the status plays no part in its look and the method
    // ends here.
    if (isGift) {
        if (number) number->object()->setActive(false);
        if (parts_.uiImagePlate) parts_.uiImagePlate->object()->setActive(false);
        if (auto* chest = getChest()) {
            chest->object()->setActive(true);
            chest->init(levelWidth);
        }
        return;
    }
    if (auto* chest = getChest()) chest->object()->setActive(false);
    if (parts_.uiImagePlate) parts_.uiImagePlate->setColor(plateColor(levelStatus));
    if (!number) return;
    // The percentage gives the width of the number's area, the ratio turns that into its height,
    // and the factor scales the height to a font size. The size therefore grows in proportion to
    // the level's width.
    number->setFontSize(levelWidth * fontAreaWidthPercent / 100.0f / fontAreaHeightRatio * fontSizeFactorForNumeric);
    number->setText(std::to_string(levelNumber));
    number->setColor(getNumberColor(levelStatus));
}

void Level::doGift(Engine::UI::RectTransform& parent, const Engine::Component& owner, PrizeChest::GiftEvent callback) {
    if (isGiftPlayed_) {
        Engine::Log::error("UI.Backgrounds.Level: the gift of level " + std::to_string(levelNumber_) + " was played already");
        return;
    }
    auto* chest = getChest();
    if (!chest) {
        // No chest to play: the gift goes on at once rather than keep the scene waiting.
        Engine::Log::error("UI.Backgrounds.Level: the gift level " + std::to_string(levelNumber_) + " has no chest to play");
        if (callback) callback();
        return;
    }
    // Set only once a chest is found, so a call that met no chest does not count as played.
    isGiftPlayed_ = true;
    // Parent and callback go in before the animation starts, because doAnimCompleteProgress moves
    // the chest under that parent straight away.
    chest->setParentContainer(&parent);
    chest->setGiftEvent(owner, std::move(callback));
    chest->doAnimCompleteProgress();
}

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds
