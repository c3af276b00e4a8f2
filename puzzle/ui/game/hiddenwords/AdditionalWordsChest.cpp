/*
 * Sizes a chest by the screen's width and stretches its rectangle over its parent.
 */
#include "puzzle/ui/game/hiddenwords/AdditionalWordsChest.h"

#include "data/utils/ScreenUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::Game {

float AdditionalWordsChest::getFittingScale() const {
    const float width = getSkeleton() ? getSkeleton()->getSkeletonWidth() : 0.0f;
    const auto screenWidth = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x);
    // On a screen 1000 wide, a skeleton 280 wide gets 0.14 * 1000 / 280 = 0.5; a missing or
    // zero-width skeleton keeps scale 1 and avoids the division.
    return width > 0.0f ? screenWidthPart * screenWidth / width : 1.0f;
}

void AdditionalWordsChest::setupPos() {
    auto* rect = liveRect("setupPos");
    if (!rect) return;
    rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->setOffsetMin({0.0f, 0.0f});
    rect->setOffsetMax({0.0f, 0.0f});
}

} // namespace Korvalin::Lumetria::Game::UI::Game
