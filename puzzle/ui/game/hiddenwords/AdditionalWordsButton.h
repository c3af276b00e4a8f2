#pragma once

#include "engine/ui/Button.h"
#include "ui/SkeletonSequence.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <functional>
#include <optional>

namespace Engine::Anim {
class SkeletonAnimation;
}

namespace Korvalin::Lumetria::Game::UI::Game {

// The "+" beside the ring that opens the hidden-words window; it waves whenever a hidden word
// is found or composed again. Level tutorials find it by its object name.
class AdditionalWordsButton final : public Anim::EmergenceAndDisappearance {
public:
    using ClickedEvent = std::function<void()>;

    static constexpr const char* objectName = "additionalWordsButton";
    static constexpr const char* skeletonPath = "Skeletons/AdditionalWordsButton";

    AdditionalWordsButton(Engine::Anim::SkeletonAnimation* uiSkeleton, Engine::UI::Button* uiButton, Effect effect = {},
                          Settings settings = {})
        : EmergenceAndDisappearance(std::move(effect), std::move(settings)), uiSkeleton_(uiSkeleton), uiButton_(uiButton) {}

    void onCreate() override;
    void onStart() override;
    // The slide set-up, then the skeleton scaled to the button's width.
    void init() override;
    void setClickedEvent(ClickedEvent clickedEvent) { clickedEvent_ = std::move(clickedEvent); }
    void lockInput();
    void unlockInput();
    bool getIsInputLocked() const { return uiButton_ && !uiButton_->getInteractable(); }
    void doAnimIdle();
    void doAnimFound();

    Engine::Anim::SkeletonAnimation* getSkeleton() const { return uiSkeleton_; }
    Engine::UI::Button* getButton() const { return uiButton_; }

private:
    void onButtonClicked();

    Engine::Anim::SkeletonAnimation* uiSkeleton_;
    Engine::UI::Button* uiButton_;
    SkeletonSequence sequence_;
    ClickedEvent clickedEvent_;
    std::optional<Engine::UI::Button::Token> clickToken_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
