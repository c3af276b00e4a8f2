#pragma once

#include "data/Constants.h"
#include "ui/CountProgressBar.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu {

class Chest;

// The menu's star-chest bar: "stars/30" over a fill whose right edge follows the count, the
// chest at its end, a small timer and a multiplier badge. Its one animation runs the count to a
// target over a second, the fill stopping at full while the label counts on; the bar itself
// can be awaited until it ends. The fill hides at no stars.
class ChestProgressBar final : public CountProgressBar {
public:
    static constexpr float minAnchorMaxX = 0.1435409f;
    static constexpr float maxAnchorMaxX = 0.9654758f;

    struct Parts {
        Engine::UI::RectTransform* uiRectTransformActive = nullptr;
        Engine::UI::Text* uiTextProgress = nullptr;
        Chest* uiChest = nullptr;
        Engine::UI::Text* uiTextTimer = nullptr;
        Engine::UI::RectTransform* uiRectTransformMultiplier = nullptr;
        Engine::UI::Text* uiTextMultiplier = nullptr;
    };

    explicit ChestProgressBar(Parts parts)
        : CountProgressBar(parts.uiRectTransformActive, parts.uiTextProgress,
                           {minAnchorMaxX, maxAnchorMaxX, Constants::chestProgressBarAnimTime / progressAnimationFactor}),
          parts_(parts) {}

    void init();
    // From the shown count to current (not clamped) over a second; completedEvent stays set.
    void setAnimCurrentProgress(int current) { startAnimation(current, false); }
    // The same, awaited: completedEvent is cleared once it has run.
    ChestProgressBar& setAnimCurrentProgressAwait(int current) {
        startAnimation(current, true);
        return *this;
    }
    Chest* getUIChest() const { return parts_.uiChest; }
    // "02:05" for 125 minutes.
    void setTimer(int minutes);
    // The badge shows above 1 and reads "x{value}" either way.
    void setMultiplier(int value);
    const Parts& getParts() const { return parts_; }

protected:
    bool isFillShownAt(int count) const override { return count != 0; }

private:
    Parts parts_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
