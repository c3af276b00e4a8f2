#pragma once

#include "engine/core/Component.h"
#include "ui/background/Background.h"

#include <functional>
#include <memory>

namespace Korvalin::Lumetria::Game::UI::Background {

// The two pictures and the three-stage change from the current one to the next: both shrink
// into cards, slide one screen to the left, and grow back. The stages follow the current
// picture's own animation ends; the next picture runs the same animations alongside. Behind the
// cards the pictures lie dimmed over the whole layer, the next fading in as it arrives.
class LayerMain final : public Engine::Component {
public:
    struct Parts {
        Background* uiBackgroundCurrent = nullptr;
        Background* uiBackgroundNext = nullptr;
        // Optional: without them a change shows the layer's colour between the cards.
        Background* uiBackdropCurrent = nullptr;
        Background* uiBackdropNext = nullptr;
    };

    using ChangeBackgroundLastStageEvent = std::function<void()>;
    using ChangeBackgroundEndedEvent = std::function<void()>;

    static constexpr float shrunkScale = 0.8f;
    static constexpr float scaleTime = 0.5f;
    static constexpr float moveTime = 16.0f / 15.0f;

    LayerMain(Background* uiBackgroundCurrent, Background* uiBackgroundNext)
        : LayerMain(Parts{uiBackgroundCurrent, uiBackgroundNext, nullptr, nullptr}) {}
    explicit LayerMain(Parts parts)
        : uiBackgroundCurrent_(parts.uiBackgroundCurrent), uiBackgroundNext_(parts.uiBackgroundNext),
          uiBackdropCurrent_(parts.uiBackdropCurrent), uiBackdropNext_(parts.uiBackdropNext) {}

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
    void setIsCards(bool isCards);

    Background* uiBackgroundCurrent_;
    Background* uiBackgroundNext_;
    Background* uiBackdropCurrent_;
    Background* uiBackdropNext_;
    ChangeBackgroundLastStageEvent changeBackgroundLastStageEvent_;
    ChangeBackgroundEndedEvent changeBackgroundEndedEvent_;
};

} // namespace Korvalin::Lumetria::Game::UI::Background
