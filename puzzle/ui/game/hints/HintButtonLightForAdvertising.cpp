/*
 * Runs a light hint button that is paid for by watching an advertisement and then rests for a
 * cooldown. The countdown, the readiness of an advertisement and whether advertisements are
 * offered at all feed into chooseState, which picks one of three states and sets the lock, the
 * colours and the corner's content from it. The countdown ticks in onUpdate and is corrected from
 * the player model's time of last use when focus returns. The owner calls initState to start it
 * all and setNewTimer to begin a fresh cooldown.
 */
#include "puzzle/ui/game/hints/HintButtonLightForAdvertising.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/types/DateTime.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/Sprite.h"
#include "ui/Style.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace Korvalin::Lumetria::Game::UI::Game {
namespace {

// The light on an off button: there, but dimmed.
constexpr float offIconAlpha = 0.55f;

} // namespace

Engine::Template HintButtonLightForAdvertising::stockTemplate(std::shared_ptr<const Engine::Sprite> icon,
                                                              std::shared_ptr<const Engine::Sprite> advertisementMark,
                                                              float side) {
    return [icon = std::move(icon), mark = std::move(advertisementMark), side](const std::shared_ptr<Engine::Object>& root) {
        const Face face = buildFace(root, icon, side);
        // The icon moves up by a tenth of the side to leave room for the corner area below.
        Engine::UI::RectTransform::of(face.uiImageIcon->object())->setAnchoredPosition({0.0f, side * 0.1f});

        // The corner where a stock button shows its price: here the mark or the countdown.
        auto area = Engine::UI::RectTransform::createObject("CostIconArea", root);
        auto& areaRect = *Engine::UI::RectTransform::of(area);
        areaRect.setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        areaRect.setSizeDelta({side * 0.8f, side * 0.3f});
        auto areaImage = area->addComponent<Engine::UI::Image>();
        areaImage->setColor(Style::goldDark);
        areaImage->setSprite(Engine::ResourceDatabase::loadSprite(Style::pillSprite));
        areaImage->setRaycastTarget(false);
        auto indent = Engine::UI::RectTransform::createObject("Indent", area);
        auto& indentRect = *Engine::UI::RectTransform::of(indent);
        indentRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        indentRect.setSizeDelta({0.0f, 0.0f});
        auto markObject = Engine::UI::RectTransform::createObject("AdvertisementMark", indent);
        Engine::UI::RectTransform::of(markObject)->setSizeDelta({side * 0.25f, side * 0.25f});
        auto markImage = markObject->addComponent<Engine::UI::Image>();
        markImage->setRaycastTarget(false);
        markImage->setSprite(mark);
        auto timerObject = Engine::UI::RectTransform::createObject("Timer", indent);
        auto& timerRect = *Engine::UI::RectTransform::of(timerObject);
        timerRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        timerRect.setSizeDelta({0.0f, 0.0f});
        auto timer = timerObject->addComponent<Engine::UI::Text>();
        timer->setRaycastTarget(false);
        timer->setColor(Engine::Color::white());
        timer->setFontStyle(Engine::FontStyle::bold);
        timer->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
        timer->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);

        Parts parts;
        parts.uiImageButtonBackground = face.uiImageBackground;
        parts.uiImageButtonIcon = face.uiImageIcon;
        parts.uiImageCostIconArea = areaImage.get();
        parts.uiRectTransformIndent = &indentRect;
        // The enabled sprites are read back from the images just built. No disabled ones are set
        // here, so showLook fades the button instead of swapping its sprites.
        parts.uiSpriteButtonBackgroundEnabled = face.uiImageBackground->getSprite();
        parts.uiSpriteButtonIconEnabled = face.uiImageIcon->getSprite();
        parts.uiSpriteCostIconAreaEnabled = areaImage->getSprite();
        parts.uiImageIcon = markImage.get();
        parts.uiTextTimer = timer.get();
        parts.uiSpriteMark = markImage->getSprite();
        parts.uiSpriteMarkOff = Engine::ResourceDatabase::loadSprite(offMarkPath);
        parts.uiSpriteButtonIconOff = Engine::ResourceDatabase::loadSprite(Style::lightHintIcon);
        root->addComponent<HintButtonLightForAdvertising>(face.uiButton, std::move(parts), popEffect(), Settings{});
    };
}

void HintButtonLightForAdvertising::onStart() {
    HintButtonBase::onStart();
    if (parts_.uiRectTransformIndent && parts_.uiTextTimer) {
        // The timer fills the indent box, so that box's height sets its font. It is measured here
        // and not in the template, where the boxes are still being put together.
        const float size = parts_.uiRectTransformIndent->getSize().y * timerFontHeightFactor / Constants::fontSizeFactor;
        parts_.uiTextTimer->setFontSizeMax(size);
        parts_.uiTextTimer->setFontSize(size);
    }
    // Greyed and shut until initState has chosen a state.
    if (!isStateTimer_ && !isStateAdvertisingNotReady_ && !isStateAdvertisingReady_) {
        setLook(false);
        lockInput();
    }
}

void HintButtonLightForAdvertising::onUpdate(float deltaTime) {
    EmergenceAndDisappearance::onUpdate(deltaTime);
    if (!isTimerEnabled_) return;
    timerPastTime_ += deltaTime;
    // One second at most per frame; a long frame is made up for by the focus resync.
    if (timerPastTime_ < 1.0f) return;
    // Subtracting keeps the fraction, so the countdown does not lag behind: 0.98 + 0.05 = 1.03
    // counts one second and carries 0.03 over.
    timerPastTime_ -= 1.0f;
    timerSeconds_ = std::max(0, timerSeconds_ - 1);
    updateTimerText();
    if (timerSeconds_ == 0) {
        // Cleared first, because chooseState reads this flag and would otherwise stay in the timer
        // state.
        isTimerEnabled_ = false;
        onTimerCompleted();
    }
}

void HintButtonLightForAdvertising::onFocusChanged(bool hasFocus) {
    EmergenceAndDisappearance::onFocusChanged(hasFocus);
    if (!hasFocus || !isTimerEnabled_) return;
    // The countdown adds up frame times, which can miss the time spent without focus, so the rest
    // is worked out anew from the stored time. With a cooldown of 300 seconds and 120 elapsed it
    // restarts at 180.
    const int elapsed = elapsedSinceLastUse();
    if (elapsed < cooldownSeconds) {
        startTimer(cooldownSeconds - elapsed);
        return;
    }
    isTimerEnabled_ = false;
    onTimerCompleted();
}

int HintButtonLightForAdvertising::elapsedSinceLastUse() {
    auto* model = Managers::InternalData::Manager::getInstance();
    if (!model) {
        Engine::Log::error("The advertised light hint has no player model; its cooldown counts as over.");
        // A full cooldown counts as elapsed, so callers start no timer.
        return cooldownSeconds;
    }
    const std::int64_t elapsed = Types::DateTime::utcNow().secondsSince(model->getLightHintForAdvertisingLastUsedTime());
    // A last use in the future, as after the clock was set back, counts as 0 and gives the full
    // cooldown. The upper limit also keeps a very long gap within an int.
    return static_cast<int>(std::clamp<std::int64_t>(elapsed, 0, cooldownSeconds));
}

void HintButtonLightForAdvertising::initState(bool isAdvertisingShowReady) {
    setLook(false);
    const int elapsed = elapsedSinceLastUse();
    // The timer is started before chooseState, which gives a running countdown priority over a
    // ready advertisement.
    if (elapsed < cooldownSeconds) startTimer(cooldownSeconds - elapsed);
    isAdvertisingShowReady_ = isAdvertisingShowReady;
    chooseState();
}

void HintButtonLightForAdvertising::setIsAdvertisingShowReady(bool isAdvertisingShowReady) {
    isAdvertisingShowReady_ = isAdvertisingShowReady;
    chooseState();
}

void HintButtonLightForAdvertising::setIsAdvertisingOffered(bool isAdvertisingOffered) {
    isAdvertisingOffered_ = isAdvertisingOffered;
    chooseState();
}

// The full cooldown starts without a look at the model. The focus resync does read the model's
// time of last use, so that time has to be updated as well, or the countdown is cut short on the
// next return.
void HintButtonLightForAdvertising::setNewTimer() {
    startTimer(cooldownSeconds);
    chooseState();
}

void HintButtonLightForAdvertising::startTimer(int seconds) {
    // Zero or fewer seconds leave the timer stopped at 00:00, and onTimerCompleted is not called.
    isTimerEnabled_ = seconds > 0;
    timerPastTime_ = 0.0f;
    timerSeconds_ = std::max(0, seconds);
    updateTimerText();
}

void HintButtonLightForAdvertising::onTimerCompleted() { chooseState(); }

void HintButtonLightForAdvertising::onClicked() {
    // The lock lets clicks through both when an advertisement is ready and when none is offered,
    // so the callback has to tell these two cases apart.
    if (clickedEvent_) clickedEvent_();
}

std::string HintButtonLightForAdvertising::toTimerText(int seconds) {
    char text[16];
    // Minutes and seconds, at least two digits each: 125 becomes 02:05.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// Exactly one state flag is set afterwards. A running timer wins and locks the button even if an
// advertisement is ready. With no timer, a ready advertisement unlocks it. With neither, the
// button is locked and faded while advertisements are offered, and clickable in the off look when
// they are not.
void HintButtonLightForAdvertising::chooseState() {
    if (isStateTimer_ || isStateAdvertisingNotReady_ || isStateAdvertisingReady_) {
        isStateTimer_ = isStateAdvertisingNotReady_ = isStateAdvertisingReady_ = false;
        unlockInput();
    }
    const bool isTimer = isTimerEnabled_;
    const bool isReady = !isTimer && isAdvertisingShowReady_;
    isStateTimer_ = isTimer;
    isStateAdvertisingReady_ = isReady;
    isStateAdvertisingNotReady_ = !isTimer && !isReady;
    // Where no advertisement ever comes, the button stays clickable to say so.
    const bool isOff = isStateAdvertisingNotReady_ && !isAdvertisingOffered_;
    if (isReady || isOff) {
        unlockInput();
    } else {
        lockInput();
    }
    // The order matters: setLook resets the sprites and alphas, and setOffLook then paints over
    // them or puts the normal tints back. Swapped, the off icon and its alpha would be lost.
    setLook(isReady);
    setOffLook(isOff);
    // The mark and the countdown share one corner, so one of them is hidden.
    if (parts_.uiImageIcon) parts_.uiImageIcon->object()->setActive(!isTimer);
    if (parts_.uiTextTimer) parts_.uiTextTimer->object()->setActive(isTimer);
}

void HintButtonLightForAdvertising::setLook(bool isEnabled) {
    showLook(parts_.uiImageButtonBackground, parts_.uiSpriteButtonBackgroundEnabled, parts_.uiSpriteButtonBackgroundDisabled,
             isEnabled);
    showLook(parts_.uiImageButtonIcon, parts_.uiSpriteButtonIconEnabled, parts_.uiSpriteButtonIconDisabled, isEnabled);
    showLook(parts_.uiImageCostIconArea, parts_.uiSpriteCostIconAreaEnabled, parts_.uiSpriteCostIconAreaDisabled, isEnabled);
}

void HintButtonLightForAdvertising::setOffLook(bool isOff) {
    isOffLook_ = isOff;
    // Off is the panels' navy with the light dimmed and the mark struck through: switched off,
    // not the faded look of a button waiting for its advertisement.
    if (auto* background = parts_.uiImageButtonBackground) {
        if (isOff) background->setColor(Style::panel);
        else background->setColor({Style::hint.r, Style::hint.g, Style::hint.b, background->getColor().a});
    }
    if (auto* area = parts_.uiImageCostIconArea) {
        if (isOff) area->setColor(Style::panelEdge);
        else area->setColor({Style::goldDark.r, Style::goldDark.g, Style::goldDark.b, area->getColor().a});
    }
    if (isOff && parts_.uiImageButtonIcon) {
        // Nothing here restores the icon: the next setLook puts its usual sprite and alpha back.
        if (parts_.uiSpriteButtonIconOff) parts_.uiImageButtonIcon->setSprite(parts_.uiSpriteButtonIconOff);
        Engine::Color color = parts_.uiImageButtonIcon->getColor();
        color.a = offIconAlpha;
        parts_.uiImageButtonIcon->setColor(color);
    }
    if (auto* mark = parts_.uiImageIcon) {
        // Without a struck-through mark the usual one stays, even in the off look.
        const auto& sprite = isOff && parts_.uiSpriteMarkOff ? parts_.uiSpriteMarkOff : parts_.uiSpriteMark;
        if (sprite) mark->setSprite(sprite);
    }
}

void HintButtonLightForAdvertising::updateTimerText() {
    if (parts_.uiTextTimer) parts_.uiTextTimer->setText(toTimerText(timerSeconds_));
}

} // namespace Korvalin::Lumetria::Game::UI::Game
