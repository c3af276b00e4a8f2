#pragma once

#include "engine/core/Component.h"
#include "ui/PrizeChest.h"

#include <array>

namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

class Level;

// Five level numbers of a block side by side; the last row's fifth is the gift.
class LevelsRow final : public Engine::Component {
public:
    static constexpr int levelsCount = 5;
    static constexpr float levelWidthPercent = 16.38f;

    explicit LevelsRow(std::array<Level*, levelsCount> uiLevels) : uiLevels_(uiLevels) {}

    // Levels startingLevelNumber to + 4, each 0.1638 x rowWidth wide and spread over the row:
    // below the player's highest level completed, at it active, above it not available.
    void init(float rowWidth, float rowHeight, int startingLevelNumber, bool isLastRow);
    // The fifth level's chest plays the gift.
    void doGift(Engine::UI::RectTransform& parent, const Engine::Component& owner, PrizeChest::GiftEvent callback);

    const std::array<Level*, levelsCount>& getLevels() const { return uiLevels_; }

private:
    std::array<Level*, levelsCount> uiLevels_;
};

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds
