#pragma once

#include "engine/core/Math.h"
#include "menu/types/battlepass/Content.h"
#include "ui/anim/Screen.h"

#include <string>

namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::BattlePass {

class ContentPanel;
class PurchaseScreen;
class TopPanel;

// The main menu's battle-pass layer: the steps of a pass in two columns, the free reward left
// and the pass holders' rewards right, each step needing stars. It lays itself out and fills
// itself with a fixed sample when it starts; no data stands behind it yet, so nothing opens it.
class BattlePassScreen final : public Anim::Screen {
public:
    struct Parts {
        TopPanel* uiTopPanel = nullptr;
        Engine::UI::RectTransform* uiTopUnderlinePanel = nullptr;
        ContentPanel* uiContentPanel = nullptr;
        PurchaseScreen* uiPurchaseScreen = nullptr;
    };

    BattlePassScreen(Parts parts, Settings settings) : Screen(std::move(settings)), parts_(parts) {}

    void onCreate() override;
    void onStart() override;
    void setContent(const Types::BattlePass::Content& content, int starsCount);

    // Three steps of 10, 20 and 40 stars.
    static Types::BattlePass::Content sampleContent();

    Engine::Vector2Int getScreenSize() const { return screenSize_; }
    const Parts& getParts() const { return parts_; }
    bool getIsSampleBuilt() const { return isSampleBuilt_; }

protected:
    // It takes the taps beneath it only while it is up.
    void onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;

private:
    Parts parts_;
    Engine::Vector2Int screenSize_{0, 0};
    bool isSampleBuilt_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::BattlePass
