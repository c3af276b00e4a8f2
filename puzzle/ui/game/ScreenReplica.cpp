/*
 * Shows a ribbon with a message and optional amounts, holds it, hides it and reports. init turns
 * percentages into row sizes, so it has to run before showAnim, which adds those sizes up.
 * showAnim claims the ribbon, fills and sizes it and starts the base animation. From there
 * onAnimEndedEvent drives the sequence: the end of "Show" starts holdThenHide, and the end of
 * "Hide" frees the ribbon.
 */
#include "puzzle/ui/game/ScreenReplica.h"

#include "data/Constants.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/time/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/game/ScreenReplicaParam.h"

namespace Korvalin::Lumetria::Game::UI::Game {

ScreenReplica::ScreenReplica() : ScreenReplica(Parts{}) {}

ScreenReplica::ScreenReplica(Parts parts, Settings settings) : Base(std::move(settings)), parts_(parts) {}

void ScreenReplica::setActive(Engine::UI::RectTransform* rect, bool isActive) {
    if (rect && rect->object()) rect->object()->setActive(isActive);
}

void ScreenReplica::setHeight(Engine::UI::RectTransform* rect, float height) {
    if (rect) rect->setSize({rect->getSize().x, height});
}

void ScreenReplica::init() {
    // Heights are shares of the width too. At a width of 1080 the row is 702 wide, the text row
    // 151.2 high, the amounts row 64.8, the column spacing 54 and the bottom 21.6.
    const float w = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x);
    rowWidth_ = w * rowWidthPercent / 100.0f;
    textRowHeight_ = w * textRowHeightPercent / 100.0f;
    paramsRowHeight_ = w * paramsRowHeightPercent / 100.0f;
    rowSpacing_ = w * rowSpacingPercent / 100.0f;
    columnsSpacing_ = w * columnsSpacingPercent / 100.0f;
    bottomSpacing_ = w * bottomSpacingPercent / 100.0f;
    setHeight(parts_.uiRectTransformPlaceText, textRowHeight_);
    setHeight(parts_.uiRectTransformPlaceSpacing, rowSpacing_);
    setHeight(parts_.uiRectTransformPlaceParams, paramsRowHeight_);
    setHeight(parts_.uiRectTransformPlaceBottom, bottomSpacing_);
}

bool ScreenReplica::showAnim(const std::string& textReplica, int experienceCount, int coinsCount,
                             Enums::Game::ScreenReplicaType screenReplicaType, bool isBlockScreen) {
    // The flag stays set until "Hide" ends, so a call in between changes neither the text nor the
    // type of the running replica.
    if (isInaccessible_ || !checkAlive("showAnim")) return false;
    isInaccessible_ = true;
    if (parts_.uiTextReplica) parts_.uiTextReplica->setText(textReplica);
    screenReplicaType_ = screenReplicaType;
    if (isBlockScreen) setActive(parts_.uiRectTransformScreenBlocker, true);

    float height = textRowHeight_;
    const bool hasAmounts = experienceCount != 0 || coinsCount != 0;
    // Without amounts these three rows are switched off and only the text row counts: 151.2 high
    // at a width of 1080, against 237.6 with them.
    setActive(parts_.uiRectTransformPlaceSpacing, hasAmounts);
    setActive(parts_.uiRectTransformPlaceParams, hasAmounts);
    setActive(parts_.uiRectTransformPlaceBottom, hasAmounts);
    if (hasAmounts) {
        height = textRowHeight_ + rowSpacing_ + paramsRowHeight_ + bottomSpacing_;
        auto* experience = parts_.uiParamExperience;
        auto* coins = parts_.uiParamCoins;
        const bool isBoth = experienceCount != 0 && coinsCount != 0;
        if (parts_.uiHorizontalLayoutGroupParams) parts_.uiHorizontalLayoutGroupParams->setSpacing(isBoth ? columnsSpacing_ : 0.0f);
        // With both amounts at a width of 1080, each column gets 702 / 2 - 54 = 297, so two
        // columns and their spacing take 648 of the 702. A single amount gets the full row.
        const float columnWidth = isBoth ? rowWidth_ / 2.0f - columnsSpacing_ : rowWidth_;
        if (experience && experience->object()) {
            experience->object()->setActive(experienceCount != 0);
            if (experienceCount != 0) experience->init(columnWidth, paramsRowHeight_, experienceCount);
        }
        if (coins && coins->object()) {
            coins->object()->setActive(coinsCount != 0);
            if (coinsCount != 0) coins->init(columnWidth, paramsRowHeight_, coinsCount);
        }
    }

    const auto reference = Utils::ScreenUtils::getSizeInReferenceSpace();
    const float w = static_cast<float>(reference.x);
    const float h = static_cast<float>(reference.y);
    // On a 1080 by 1920 reference both divisors are 1, so a ribbon without amounts is 261.95 + 702
    // = 963.95 wide and 102 + 151.2 = 253.2 high.
    ribbonSize_ = {403.0f / (w / 1080.0f) * 0.65f + rowWidth_, 102.0f / (h / 1920.0f) + height};
    if (parts_.uiRectTransformImageRibbon) parts_.uiRectTransformImageRibbon->setSize(ribbonSize_);
    if (parts_.uiTextReplica) parts_.uiTextReplica->setFontSizeMax(ribbonSize_.y * 0.35f / Constants::fontSizeFactor);
    Base::showAnim(false);
    return true;
}

void ScreenReplica::onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Base::onAnimEndedEvent(animName, requiredTime, isStartingEvent);
    // Start events reach the base class but do not move the sequence on.
    if (isStartingEvent) return;
    if (animName == "Show") {
        holdThenHide();
    } else if (animName == "Hide" && isInaccessible_) {
        // Freed before the callback runs, so the callback can show the next replica at once. The
        // flag test above also limits the report to one per accepted showAnim.
        isInaccessible_ = false;
        setActive(parts_.uiRectTransformScreenBlocker, false);
        if (completedEvent_) {
            // Running a copy keeps the function alive if it calls setCompletedEvent and replaces
            // the stored one.
            CompletedEvent running = completedEvent_;
            running(screenReplicaType_);
        }
    }
}

Engine::Flow ScreenReplica::holdThenHide() {
    // A member flow holds the ribbon's object past a scene change.
    auto* timer = Managers::Time::Manager::getInstance();
    if (!timer) {
        Engine::Log::error("UI::Game::ScreenReplica: no frame timer to hold the ribbon with");
        co_return;
    }
    co_await timer->addTask(holdTime);
    // The scene left while the ribbon was held: it went with it.
    if (isDestroyed()) co_return;
    hideAnim(false);
}

} // namespace Korvalin::Lumetria::Game::UI::Game
