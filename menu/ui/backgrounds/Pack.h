#pragma once

#include "menu/types/backgrounds/PackInfo.h"
#include "ui/PrizeChest.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <array>

namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI {
class LinearGradient;
}

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

class BlockLevels;
class MiniBackground;

// One panel of the background packs screen: the pack's name on its two-colour gradient and the
// small pictures of its five backgrounds; the active pack also shows its current block of
// levels. The coming-soon panel after the last pack shows only its text.
class Pack final : public Anim::EmergenceAndDisappearance {
public:
    static constexpr int miniBackgroundsCount = 5;
    static constexpr float packWidthPercent = 88.89f;
    static constexpr float packPseudoHeightRatio = 2.18f;
    static constexpr float miniBackgroundsWidthPercent = 89.05f;
    static constexpr float miniBackgroundsHeightPercent = 56.82f;
    static constexpr float spacingAfterMiniBackgroundsPercent = 9.09f;
    static constexpr float spacingBeforeEndPercent = 11.36f;
    // Where the pictures' middle stands below the panel's top, as a share of the pseudo-height.
    static constexpr float miniBackgroundsCentreShare = 0.54f;
    static constexpr const char* captionPrefix = "backgrounds.";
    static constexpr const char* comingSoonID = "comingSoon";

    // What the scene object sets.
    struct Parts {
        LinearGradient* uiLinearGradientBackground = nullptr;
        Engine::UI::Text* uiTextCaption = nullptr;
        std::array<MiniBackground*, miniBackgroundsCount> uiMiniBackground{};
        Engine::UI::Text* uiTextComingSoon = nullptr;
        BlockLevels* uiBlockLevels = nullptr;
        // The rectangles the pictures and the caption stand in.
        Engine::UI::RectTransform* uiRectTransformMiniBackgrounds = nullptr;
        Engine::UI::RectTransform* uiRectTransformCaption = nullptr;
    };

    Pack(Parts parts, Effect effect, Settings settings) : EmergenceAndDisappearance(std::move(effect), std::move(settings)), parts_(parts) {}

    void init(const Types::Backgrounds::PackInfo& packInfo);
    void doGift(Engine::UI::RectTransform& content, const Engine::Component& owner, PrizeChest::GiftEvent callback);

    float getPackWidth() const { return packWidth_; }
    float getPackPseudoHeight() const { return packPseudoHeight_; }
    float getPackHeight() const { return packHeight_; }
    const Types::Backgrounds::PackInfo& getPackInfo() const { return packInfo_; }
    const Parts& getParts() const { return parts_; }

private:
    using EmergenceAndDisappearance::init;

    Parts parts_;
    Types::Backgrounds::PackInfo packInfo_;
    float packWidth_ = 0.0f;
    float packPseudoHeight_ = 0.0f;
    float packHeight_ = 0.0f;
};

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds
