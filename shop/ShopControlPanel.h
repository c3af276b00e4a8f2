#pragma once

#include "ui/anim/EmergenceAndDisappearance.h"

#include <functional>

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI
namespace Korvalin::Lumetria::Game::Managers::Advertisement {
class Manager;
}
namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}

namespace Korvalin::Lumetria::Game::UI::Shop {

class ExclamationMark;

// The coin counter of the game, menu and background-change scenes with its shop button and
// the free-coins mark. The mark shows while the shop's rewarded advertisement is ready and
// the last free coins are at least half an hour old; while it is hidden the panel looks
// again once a second.
class ShopControlPanel : public Anim::EmergenceAndDisappearance {
public:
    using ShopClickEvent = std::function<void()>;
    using ExclamationMarkEvent = std::function<void(bool isEnabled)>;

    // What the scene object sets; any part may be missing.
    struct Parts {
        Engine::UI::Text* uiTextCoins = nullptr;
        // The whole panel and the shop button on it.
        Engine::UI::Button* uiButtonAll = nullptr;
        Engine::UI::Button* uiButtonShop = nullptr;
        ExclamationMark* uiExclamationMark = nullptr;
    };

    explicit ShopControlPanel(Engine::UI::Text* uiTextCoins = nullptr, Settings settings = {});
    ShopControlPanel(Parts parts, Settings settings);

    // Once per scene, after the callbacks are set: listens to the shop placement's readiness,
    // binds both buttons to the shop callback and looks at the mark.
    void init() override;
    void onUpdate(float deltaTime) override;

    void setCoinsCount(int coinsCount);
    int getCoinsCount() const { return coinsCount_; }
    // Both buttons stop reacting.
    void lockButton();
    bool getIsButtonLocked() const { return isButtonLocked_; }
    void disableExclamationMark();
    void startTimer();
    void stopTimer();
    // One look at the mark.
    void onTimerTick();

    void setShopClickEvent(ShopClickEvent shopClickEvent) { shopClickEvent_ = std::move(shopClickEvent); }
    void setExclamationMarkEvent(ExclamationMarkEvent exclamationMarkEvent) {
        exclamationMarkEvent_ = std::move(exclamationMarkEvent);
    }

    bool getIsExclamationMarkShown() const { return isExclamationMarkShown_; }
    bool getIsTimerEnabled() const { return isTimerEnabled_; }
    bool getIsAdvertisementReady() const { return isAdvertisementReady_; }
    const Parts& getParts() const { return parts_; }

private:
    void onShopClicked();
    void showExclamationMark(bool isShown);
    void callExclamationMarkEvent(bool isEnabled);

    Parts parts_;
    int coinsCount_ = 0;
    ShopClickEvent shopClickEvent_;
    ExclamationMarkEvent exclamationMarkEvent_;
    Managers::Advertisement::Manager* advertisementManager_ = nullptr;
    Managers::InternalData::Manager* internalDataManager_ = nullptr;
    bool isAdvertisementReady_ = false;
    bool isTimerEnabled_ = false;
    float timerProgress_ = 0.0f;
    bool isExclamationMarkShown_ = false;
    bool isButtonLocked_ = false;
    bool isButtonsBound_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
