#pragma once

#include "ui/universalwindow/UniversalWindowBlock.h"

#include <memory>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Text;
}
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}
namespace Korvalin::Lumetria::Game::Interfaces::Game {
class IAcquisitionAdditionalWordsButtonsEvent;
}

namespace Korvalin::Lumetria::Game::UI::Game {

// The offer's buttons: buy for coins in the middle, "or", and Next below. A side buy button
// and a rewarded-advertisement button stand ready beside the middle one but stay hidden: the
// advertisement route is not offered on screen. Once bought only Next remains.
class AcquisitionAdditionalWordsButtons final : public UniversalWindow::UniversalWindowBlock {
public:
    static constexpr int costCoins = 100;
    static constexpr float advertisingIconWidthPercent = 60.0f;

    struct Parts {
        UniversalButton* uiButtonBuy = nullptr;
        UniversalButton* uiButtonAdvertising = nullptr;
        UniversalButton* uiButtonBuyOnCenter = nullptr;
        UniversalButton* uiButtonNext = nullptr;
        Engine::UI::Text* uiTextOr = nullptr;
        std::shared_ptr<const Engine::Sprite> uiSpriteCoins;
        std::shared_ptr<const Engine::Sprite> uiSpriteAdvertising;
    };

    AcquisitionAdditionalWordsButtons(Parts parts, const Settings& settings)
        : UniversalWindowBlock(settings), parts_(std::move(parts)) {}

    void postInit() override;
    void initShow() override;

    void setAcquisitionAdditionalWordsButtonsEvent(Interfaces::Game::IAcquisitionAdditionalWordsButtonsEvent* buttonsEvent) {
        acquisitionAdditionalWordsButtonsEvent_ = buttonsEvent;
    }
    // Only Next, with its text.
    void setFinalState();

    int getCost() const { return cost_; }
    const Parts& getParts() const { return parts_; }

private:
    void onButtonBuyClicked();
    void onButtonAdvertisingClicked();
    void onButtonNextClicked();
    const std::string& getInterfaceText(const char* id) const;

    Parts parts_;
    Interfaces::Game::IAcquisitionAdditionalWordsButtonsEvent* acquisitionAdditionalWordsButtonsEvent_ = nullptr;
    int cost_ = costCoins;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
