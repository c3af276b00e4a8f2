#pragma once

#include "menu/ui/mainmenu/DailyWordChest.h"
#include "ui/universalwindow/UniversalWindowBlock.h"

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::MainMenu {

// What the daily word is for, beside the chest that fills as letters come and pays for a
// complete word; once it has paid, an opened chest stands in its place.
class DailyWordExplanationBlock final : public UniversalWindow::UniversalWindowBlock {
public:
    // The chests' width in percent of the block's.
    static constexpr float giftWidthPercent = 19.03f;
    // The chests' middle, in parts of the block's width.
    static constexpr float chestCentreShare = 0.88f;
    // The explanation's right edge, in parts of the block's width: where the chest's drawing
    // begins (it is drawn larger than its width, by its skeleton's factor), so no word runs
    // under it; the clear rim of its picture is the gap between them.
    static constexpr float textRightShare =
        chestCentreShare - giftWidthPercent / 100.0f / DailyWordChest::skeletonWidthFactor * 0.5f;

    struct Parts {
        Engine::UI::Text* uiTextExplanation = nullptr;
        DailyWordChest* uiChest = nullptr;
        DailyWordChest* uiChest2 = nullptr;
    };

    DailyWordExplanationBlock(Parts parts, const UniversalWindowBlock::Settings& settings)
        : UniversalWindowBlock(settings), parts_(parts) {}

    void postInit() override;
    void setGiftEvent(const Engine::Component& owner, DailyWordChest::GiftEvent handler);
    void doAnimUpdateProgress();
    void doAnimCompleteProgress();
    // The opened chest comes, the filling one goes.
    void swapFocus();
    const Parts& getParts() const { return parts_; }

private:
    Parts parts_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
