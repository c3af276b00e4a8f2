#pragma once

#include "engine/core/Component.h"
#include "ui/background/Background.h"

#include <functional>
#include <memory>

namespace Korvalin::Lumetria::Game::UI::Background {

// The two pictures and the three-stage change from the current one to the next: both shrink,
// slide one screen to the left, and grow back. The stages follow the current picture's own
// animation ends; the next picture runs the same animations alongside.
class LayerMain final : public Engine::Component {
public:
    using ChangeBackgroundLastStageEvent = std::function<void()>;
    using ChangeBackgroundEndedEvent = std::function<void()>;

    static constexpr float shrunkScale = 0.8f;
    static constexpr float scaleTime = 0.5f;
    static constexpr float moveTime = 16.0f / 15.0f;

    LayerMain(Background* uiBackgroundCurrent, Background* uiBackgroundNext)
        : uiBackgroundCurrent_(uiBackgroundCurrent), uiBackgroundNext_(uiBackgroundNext) {}

    Background* getCurrentBackground() const { return uiBackgroundCurrent_; }
    Background* getNextBackground() const { return uiBackgroundNext_; }

    void changeBackground(std::shared_ptr<const Engine::Sprite> spriteNewBackground,
                          ChangeBackgroundLastStageEvent changeBackgroundLastStageEvent,
                          ChangeBackgroundEndedEvent changeBackgroundEndedEvent);

private:
    void onStage1Ended();
    void onStage2Ended();
    void onStage3Ended();
    void scaleBoth(float scale);

    Background* uiBackgroundCurrent_;
    Background* uiBackgroundNext_;
    ChangeBackgroundLastStageEvent changeBackgroundLastStageEvent_;
    ChangeBackgroundEndedEvent changeBackgroundEndedEvent_;
};

} // namespace Korvalin::Lumetria::Game::UI::Background
