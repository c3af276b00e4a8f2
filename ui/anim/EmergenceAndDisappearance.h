#pragma once

#include "data/enums/ui/anim/EmergenceAndDisappearanceAnimType.h"
#include "data/enums/ui/anim/EmergenceAndDisappearanceEndingShowEffect.h"
#include "data/enums/ui/anim/EmergenceAndDisappearanceMoveEdge.h"
#include "data/enums/ui/anim/EmergenceAndDisappearanceStartingHideEffect.h"
#include "ui/anim/Base.h"

#include <string>

namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::Anim {

// An element that enters and leaves by code: it slides in from a screen edge and out again
// with a short overshoot or widening, or pops in and out by scale and alpha, or falls back to
// its "Show" and "Hide" clips. Each step of an effect hands over to the next through the
// element's one move-ended or scale-ended callback; the last step clears it. Nothing here
// changes the visibility states or the active flag: a slid-out element stays on beyond the edge.
class EmergenceAndDisappearance : public Base {
public:
    struct Effect {
        std::string emergenceAndDisappearanceName;
        Enums::UI::Anim::EmergenceAndDisappearanceAnimType emergenceAndDisappearanceAnimType =
            Enums::UI::Anim::EmergenceAndDisappearanceAnimType::move;
        Enums::UI::Anim::EmergenceAndDisappearanceMoveEdge emergenceAndDisappearanceMoveEdge =
            Enums::UI::Anim::EmergenceAndDisappearanceMoveEdge::left;
        Enums::UI::Anim::EmergenceAndDisappearanceEndingShowEffect emergenceAndDisappearanceEndingShowEffect =
            Enums::UI::Anim::EmergenceAndDisappearanceEndingShowEffect::move;
        Enums::UI::Anim::EmergenceAndDisappearanceStartingHideEffect emergenceAndDisappearanceStartingHideEffect =
            Enums::UI::Anim::EmergenceAndDisappearanceStartingHideEffect::move;
        float endingShowAndStartingHideEffectsMoveValue = 0.05f;
        float endingShowEffectScaleValue = 1.1f;
        float startingHideEffectScaleValue = 1.1f;
        // The rectangle whose width sizes a left-edge slide; none: the element's own.
        Engine::UI::RectTransform* uiRectTransformSize = nullptr;
    };

    static constexpr const char* shopControlPanelName = "shopControlPanel";
    static constexpr const char* crosswordCellName = "crosswordCell";

    EmergenceAndDisappearance() : EmergenceAndDisappearance(Effect{}, Settings{}) {}
    EmergenceAndDisappearance(Effect effect, Settings settings);

    // Takes the slide's positions from the final layout; call once the layout is final.
    virtual void init();
    using Base::hideAnim;
    using Base::showAnim;
    virtual void showAnim();
    virtual void hideAnim();

    const std::string& getEmergenceAndDisappearanceName() const { return effect_.emergenceAndDisappearanceName; }
    Effect& getEffect() { return effect_; }
    Engine::Vector2 getHiddenPos() const { return hiddenPos_; }
    Engine::Vector2 getShownPos() const { return shownPos_; }
    Engine::Vector2 getAdditionalPos() const { return additionalPos_; }

protected:
    virtual void onEmergenceAndDisappearanceShowStartedEvent() {}
    virtual void onEmergenceAndDisappearanceHideStartedEvent() {}

private:
    float popOvershoot() const;
    Engine::Vector2 signs() const;
    // A pop fades the element with everything on it, not its own picture alone.
    void fadeWithChildren();

    Effect effect_;
    Engine::Vector2 hiddenPos_;
    Engine::Vector2 shownPos_;
    Engine::Vector2 additionalPos_;
};

} // namespace Korvalin::Lumetria::Game::UI::Anim
