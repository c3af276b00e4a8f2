#pragma once

#include "puzzle/ui/game/hints/HintButtonBase.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Game {

// The light hint paid by a rewarded advertisement: usable once an hour, and only while an
// advertisement is ready. The hour counts down on frame time and is recomputed from the
// stored time of last use when the application comes back to the foreground. unlockInput
// makes it clickable whatever the state; entering the timer or not-ready state locks it again,
// except where no advertisement is ever offered: there it wears its off look with the
// struck-through mark and stays clickable, so a tap says why.
class HintButtonLightForAdvertising final : public HintButtonBase {
public:
    using ClickedEvent = std::function<void()>;

    static constexpr int cooldownSeconds = 3600;
    static constexpr const char* offMarkPath = "Sprites/UI/Icons/VideoOff";
    static constexpr float timerFontHeightFactor = 0.75f;

    struct Parts {
        Engine::UI::Image* uiImageButtonBackground = nullptr;
        Engine::UI::Image* uiImageButtonIcon = nullptr;
        Engine::UI::Image* uiImageCostIconArea = nullptr;
        Engine::UI::RectTransform* uiRectTransformIndent = nullptr;
        std::shared_ptr<const Engine::Sprite> uiSpriteButtonBackgroundDisabled;
        std::shared_ptr<const Engine::Sprite> uiSpriteButtonIconDisabled;
        std::shared_ptr<const Engine::Sprite> uiSpriteCostIconAreaDisabled;
        std::shared_ptr<const Engine::Sprite> uiSpriteButtonBackgroundEnabled;
        std::shared_ptr<const Engine::Sprite> uiSpriteButtonIconEnabled;
        std::shared_ptr<const Engine::Sprite> uiSpriteCostIconAreaEnabled;
        Engine::UI::Image* uiImageIcon = nullptr;
        Engine::UI::Text* uiTextTimer = nullptr;
        // The mark while advertisements are off, and the one it replaces; the light without
        // its video badge while off.
        std::shared_ptr<const Engine::Sprite> uiSpriteMarkOff;
        std::shared_ptr<const Engine::Sprite> uiSpriteMark;
        std::shared_ptr<const Engine::Sprite> uiSpriteButtonIconOff;
    };

    // A round button of the given side with the light's icon, the advertisement mark in the
    // price corner and the countdown text over it.
    static Engine::Template stockTemplate(std::shared_ptr<const Engine::Sprite> icon,
                                          std::shared_ptr<const Engine::Sprite> advertisementMark, float side);

    HintButtonLightForAdvertising(Engine::UI::Button* uiButton, Parts parts, Effect effect, Settings settings)
        : HintButtonBase(uiButton, std::move(effect), std::move(settings)), parts_(std::move(parts)) {}

    void onStart() override;
    void onUpdate(float deltaTime) override;
    void onFocusChanged(bool hasFocus) override;

    // At the scene's start: the cooldown from the player model's time of last use.
    void initState(bool isAdvertisingShowReady);
    void setIsAdvertisingShowReady(bool isAdvertisingShowReady);
    // Whether advertisements come at all in this process; the not-ready state is off without.
    void setIsAdvertisingOffered(bool isAdvertisingOffered);
    bool getIsAdvertisingOffered() const { return isAdvertisingOffered_; }
    bool getIsOffLook() const { return isOffLook_; }
    // A full hour from now.
    void setNewTimer();
    using Base::startTimer;
    // A countdown of the given seconds; the state stays as it is.
    void startTimer(int seconds);
    void onTimerCompleted();
    void setClickedEvent(ClickedEvent callback) { clickedEvent_ = std::move(callback); }
    void onClicked() override;

    bool getIsAdvertisingShowReady() const { return isAdvertisingShowReady_; }
    bool getIsTimerEnabled() const { return isTimerEnabled_; }
    int getTimerSeconds() const { return timerSeconds_; }
    bool getIsStateTimer() const { return isStateTimer_; }
    bool getIsStateAdvertisingNotReady() const { return isStateAdvertisingNotReady_; }
    bool getIsStateAdvertisingReady() const { return isStateAdvertisingReady_; }
    // "MM:SS" of a countdown, so a full hour reads 60:00.
    static std::string toTimerText(int seconds);

private:
    // Whole seconds since the stored last use, held to 0..3600: a time of use in the future
    // (a clock set back) counts as just used.
    static int elapsedSinceLastUse();
    void chooseState();
    void setLook(bool isEnabled);
    void setOffLook(bool isOff);
    void updateTimerText();

    Parts parts_;
    ClickedEvent clickedEvent_;
    bool isAdvertisingShowReady_ = false;
    bool isAdvertisingOffered_ = true;
    bool isOffLook_ = false;
    bool isTimerEnabled_ = false;
    float timerPastTime_ = 0.0f;
    int timerSeconds_ = 0;
    bool isStateTimer_ = false;
    bool isStateAdvertisingNotReady_ = false;
    bool isStateAdvertisingReady_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
