/*
 * Lays the battle-pass screen out from the top down and decides when it takes taps. On start the
 * header's height sets where the underline and the list begin, then the list builds its titles and
 * is filled with the sample through the same setContent that callers use. Tap blocking is set once
 * on creation and again each time an animation starts.
 */
#include "menu/ui/battlepass/BattlePassScreen.h"

#include "data/utils/ScreenUtils.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "menu/ui/battlepass/ContentPanel.h"
#include "menu/ui/battlepass/TopPanel.h"

namespace Korvalin::Lumetria::Game::UI::BattlePass {

using Enums::BattlePass::RewardType;
using Types::BattlePass::Progress;
using Types::BattlePass::Reward;

Types::BattlePass::Content BattlePassScreen::sampleContent() {
    return Types::BattlePass::Content({
        Progress(10, Reward(RewardType::coin, 10), {Reward(RewardType::coin, 10)}),
        Progress(20, Reward(RewardType::light, 1), {Reward(RewardType::coin, 10), Reward(RewardType::light, 1)}),
        Progress(40, Reward(RewardType::coin, 20),
                 {Reward(RewardType::coin, 20), Reward(RewardType::hammer, 2), Reward(RewardType::zipper, 1)}),
    });
}

void BattlePassScreen::onCreate() {
    Screen::onCreate();
    screenSize_ = Utils::ScreenUtils::getSizeInReferenceSpace();
    // Closed, it stands on until its start puts it away: until then taps go through it.
    if (object() && !getCanvasGroup()) object()->addComponent<Engine::UI::CanvasGroup>();
    if (auto* group = getCanvasGroup()) group->setBlocksRaycasts(getAnimVisibilityState() != Enums::UI::Anim::VisibilityState::hidden);
}

// Blocking follows the start of an animation, not its end: taps are taken from the first frame of
// "Show", and any other name, a closing one included, lets them through at once.
void BattlePassScreen::onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Screen::onAnimStartedEvent(animName, requiredTime, isStartingEvent);
    if (auto* group = getCanvasGroup()) group->setBlocksRaycasts(animName == "Show" || animName == "Shown");
}

void BattlePassScreen::onStart() {
    initializationAnimationSystem(isSkipVisibilityEvent_);
    const float topHeight = parts_.uiTopPanel ? parts_.uiTopPanel->getHeight() : 0.0f;
    if (parts_.uiTopUnderlinePanel) parts_.uiTopUnderlinePanel->setAnchoredPosition({0.0f, -topHeight});
    if (auto* panel = parts_.uiContentPanel) {
        panel->setPos(0.0f, -topHeight);
        // The list gets what the header leaves: on a screen 1920 high with a header of 180 it is
        // 1740 high. A missing header counts as 0.
        panel->setSize(panel->getWidth(), static_cast<float>(screenSize_.y) - topHeight);
        // Titles come before rows, because the rows start at the height the titles have filled.
        panel->setupHeader();
        setContent(sampleContent(), 0);
        isSampleBuilt_ = true;
    }
}

void BattlePassScreen::setContent(const Types::BattlePass::Content& content, int starsCount) {
    if (parts_.uiContentPanel) parts_.uiContentPanel->setContent(content, starsCount);
}

} // namespace Korvalin::Lumetria::Game::UI::BattlePass
