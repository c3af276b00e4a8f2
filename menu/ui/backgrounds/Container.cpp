/*
 * Builds one panel per catalogue pack from top to bottom, sizes the scroll content to hold them
 * and centres the view on the player's pack. create can run again: it drops the former panels
 * first and reads the catalogue afresh. uiPacks_ keeps the catalogue's order, with a coming-soon
 * panel after the packs, so a catalogue pack index is also a panel index; doGift depends on that.
 */
#include "menu/ui/backgrounds/Container.h"

#include "data/backgrounds/Manager.h"
#include "data/extensions/ScrollRectExtensions.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menu/types/backgrounds/PackInfo.h"
#include "menu/ui/backgrounds/Pack.h"

#include <cmath>
#include <string>

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

using Enums::Backgrounds::PackStatus;

void Container::init() {
    backgroundsManager_ = Managers::Backgrounds::Manager::getInstance();
    uiPacks_.clear();
    create();
}

// Instantiates the template under the content and hands back its Pack, or null if the template
// yields none; an object without a Pack is destroyed rather than left in the list. The caller must
// have checked that the content exists.
Pack* Container::makePack() {
    auto object = Engine::instantiate(parts_.uiPackTemplate, parts_.packName, parts_.uiRectTransformContent->getObject());
    auto* pack = object ? object->getComponent<Pack>().get() : nullptr;
    if (!pack) {
        Engine::Log::error("UI.Backgrounds.Container: the pack template makes no pack panel");
        if (object) Engine::Object::destroy(object);
        return nullptr;
    }
    // Kept as a weak pointer, so the list does not hold a panel alive and the next create can tell
    // which ones are already gone.
    packObjects_.push_back(object);
    return pack;
}

void Container::create() {
    for (const auto& weak : packObjects_) {
        if (auto object = weak.lock()) Engine::Object::destroy(object);
    }
    packObjects_.clear();
    uiPacks_.clear();
    centredPack_ = nullptr;
    if (!parts_.uiRectTransformContent) {
        Engine::Log::error("UI.Backgrounds.Container: the list has no content to build in");
        return;
    }
    const auto referenceHeight = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y);
    // Shares of the reference height: at 1920 the top margin is about 200 units and the gap
    // between packs about 60.
    const float top = spacingTopPercent / 100.0f * referenceHeight;
    const float bottom = spacingBottomPercent / 100.0f * referenceHeight;
    const float gap = spacingBetweenPackPercent / 100.0f * referenceHeight;
    const auto* catalogue = backgroundsManager_;
    const int packsCount = catalogue ? catalogue->getPacksCount() : 0;

    // The distance from the content's top down to where the next panel's top belongs. It grows
    // downwards, while anchored positions below the top are negative.
    float y = top;
    for (int i = 0; i < packsCount; ++i) {
        Types::Backgrounds::PackInfo info;
        info.name = catalogue->getPackName(i);
        info.translationID = catalogue->getPackTranslationID(i);
        info.startingColor = catalogue->getPackStartingColor(i);
        info.endingColor = catalogue->getPackEndingColor(i);
        info.levelsCountPerBackground = catalogue->getPackLevelsCountPerBackground(i);
        info.startingRangeLevelNumber = catalogue->getPackStartingRangeLevelNumber(i);
        info.status = catalogue->getPackStatus(i);
        if (info.status == PackStatus::active) {
            // Once all packs are done the catalogue's active pack is shown as completed. It is
            // then not picked as the centred one below, which leaves that place to the coming-soon
            // panel.
            if (catalogue->getIsEndOfPacks()) info.status = PackStatus::completed;
            else info.activeLevelNumber = catalogue->getCurrentBackgroundNumber();
        }
        Pack* pack = makePack();
        if (!pack) return;
        pack->init(info);
        // The height is read after init and the position names the panel's centre. With y at 200
        // and a height of 600 the centre goes to -500, and the next panel starts at 800 plus the
        // gap.
        pack->setPos(0.0f, -pack->getPackHeight() * 0.5f - y);
        uiPacks_.push_back(pack);
        if (info.status == PackStatus::active) centredPack_ = pack;
        y += pack->getPackHeight();
        // No gap after the last pack, so the bottom margin follows it directly; the coming-soon
        // panel adds its own gap.
        if (i < packsCount - 1) y += gap;
    }
    // Past the last pack: one gap, then the promise of more. An empty catalogue has nothing to promise.
    if (catalogue && catalogue->getIsEndOfPacks() && packsCount > 0) {
        Types::Backgrounds::PackInfo info;
        // Borrows the first pack's colours, which exist because the catalogue is not empty here.
        info.startingColor = catalogue->getPackStartingColor(0);
        info.endingColor = catalogue->getPackEndingColor(0);
        info.isComingSoon = true;
        if (Pack* pack = makePack()) {
            pack->init(info);
            pack->setPos(0.0f, -pack->getPackHeight() * 0.5f - (y + gap));
            y += gap + pack->getPackHeight();
            uiPacks_.push_back(pack);
            centredPack_ = pack;
        }
    }
    auto& content = *parts_.uiRectTransformContent;
    // Only the height changes; the width delta is kept, as the content is stretched across the
    // viewport.
    content.setSizeDelta({content.getSizeDelta().x, y + bottom});
    if (centredPack_ && parts_.uiScrollRect) {
        // Has to come after the content got its final height, because the scroll range it centres
        // within depends on that height.
        Extensions::ScrollRectExtensions::rectTransformToCenter(*parts_.uiScrollRect, centredPack_->getRectTransform());
    }
}

void Container::showAnim() {
    for (auto* pack : uiPacks_) pack->showAnim();
}

void Container::hideAnim() {
    for (auto* pack : uiPacks_) pack->hideAnim();
}

void Container::lockInput() {
    if (parts_.uiScrollRect) parts_.uiScrollRect->setIsLocked(true);
}

void Container::unlockInput() {
    if (parts_.uiScrollRect) parts_.uiScrollRect->setIsLocked(false);
}

void Container::onEndDrag(const Engine::UI::PointerEvent&) {
    if (!parts_.uiScrollRect || parts_.uiScrollRect->getIsLocked()) return;
    // Turned round so that the top of the list, where the normalized position is 1, reads as 0 %;
    // a position of 0.25 is logged as 75 %.
    const int percent = static_cast<int>(std::lround((1.0f - parts_.uiScrollRect->getVerticalNormalizedPosition()) * 100.0f));
    Engine::Log::info("UI.Backgrounds.Container: dragged to " + std::to_string(percent) + " % of the list");
}

void Container::doGift(const Engine::Component& owner, PrizeChest::GiftEvent callback) {
    const int packIndex = backgroundsManager_ ? backgroundsManager_->getCurrentPackIndex() : -1;
    // Without a catalogue the index is -1 and fails this check. The content is needed as well,
    // because it becomes the chest's parent during the flight.
    if (packIndex < 0 || packIndex >= static_cast<int>(uiPacks_.size()) || !parts_.uiRectTransformContent) {
        Engine::Log::error("UI.Backgrounds.Container: no pack panel to play the gift (pack " + std::to_string(packIndex) + ")");
        if (callback) callback();
        return;
    }
    uiPacks_[static_cast<std::size_t>(packIndex)]->doGift(*parts_.uiRectTransformContent, owner, std::move(callback));
}

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds
