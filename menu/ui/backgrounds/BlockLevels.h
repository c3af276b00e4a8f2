#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/PrizeChest.h"

#include <vector>

namespace Engine::UI {
class RectTransform;
class VerticalLayoutGroup;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

class LevelsRow;

// The level numbers of the player's current background block under the active pack's pictures,
// in rows of five, the block's last level being the gift chest.
class BlockLevels final : public Engine::Component {
public:
    static constexpr float levelsRowWidthPercent = 89.05f;
    static constexpr float levelsRowHeightPercent = 31.82f;
    static constexpr float spacingBetweenLevelsRowPercent = 6.14f;

    struct Parts {
        Engine::UI::VerticalLayoutGroup* uiVerticalLayoutGroup = nullptr;
        Engine::Template uiLevelsRowTemplate;
        // The row template's object name.
        std::string levelsRowName = "LevelsRow";
    };

    explicit BlockLevels(Parts parts) : parts_(std::move(parts)) {}

    void onCreate() override;
    // Switches the block on and fills it with levelsCountPerBackground / 5 rows from the current
    // background's first level (startingLevelNumber + levelsCountPerBackground x
    // (activeLevelNumber - 1)); a pack of fewer than five levels per background gets none.
    void init(float packWidth, float packPseudoHeight, int levelsCountPerBackground, int startingLevelNumber,
              int activeLevelNumber);
    // The anchored y of the block's top edge.
    void setY(float y);
    // The last row's gift; without a row the callback runs at once.
    void doGift(Engine::UI::RectTransform& parent, const Engine::Component& owner, PrizeChest::GiftEvent callback);

    float getBlockWidth() const { return blockWidth_; }
    float getBlockHeight() const { return blockHeight_; }
    const std::vector<LevelsRow*>& getLevelsRows() const { return uiLevelsRows_; }

private:
    Parts parts_;
    Engine::UI::RectTransform* uiRectTransform_ = nullptr;
    float blockWidth_ = 0.0f;
    float blockHeight_ = 0.0f;
    std::vector<LevelsRow*> uiLevelsRows_;
};

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds
