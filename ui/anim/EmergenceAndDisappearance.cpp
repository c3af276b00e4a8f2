/*
 * Brings an element in and out in one of three ways: sliding over a screen edge, popping in scale
 * with a fade, or playing the clips of Base. The slide needs init first, which works out the three
 * positions that showAnim and hideAnim travel between. Effects of several legs are chained through
 * the ended callbacks: each leg installs what follows, and the last link clears the slot before it
 * starts the final leg. The show and hide events are raised from these chains and not when the
 * method is called, except for a hide that slides without an effect.
 */
#include "ui/anim/EmergenceAndDisappearance.h"

#include "data/extensions/RectTransformExtensions.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::Anim {

using Engine::Vector2;
using AnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType;
using MoveEdge = Enums::UI::Anim::EmergenceAndDisappearanceMoveEdge;
using EndingShowEffect = Enums::UI::Anim::EmergenceAndDisappearanceEndingShowEffect;
using StartingHideEffect = Enums::UI::Anim::EmergenceAndDisappearanceStartingHideEffect;

namespace {

constexpr float slideTime = 0.1f;
// Hiding runs the legs in reverse, so it uses the two overshoot times the other way round. With
// the slide, both directions last 0.1 + 0.067 + 0.05, about 0.217 seconds.
constexpr float overshootOutTime = 1.0f / 15.0f;
constexpr float overshootBackTime = 0.05f;
// The three pop times add up to 0.2 seconds: 30/210 + 5/210 + 7/210 = 42/210.
constexpr float popGrowTime = 1.0f / 7.0f;
constexpr float popOvershootTime = 1.0f / 42.0f;
constexpr float popSettleTime = 1.0f / 30.0f;
constexpr float popSmallScale = 0.4f;

} // namespace

EmergenceAndDisappearance::EmergenceAndDisappearance(Effect effect, Settings settings)
    : Base(std::move(settings)), effect_(std::move(effect)) {}

// The peak of the pop, in proportion to full size: 5 percent over for a crossword cell, 10 percent
// for the rest.
float EmergenceAndDisappearance::popOvershoot() const {
    return effect_.emergenceAndDisappearanceName == crosswordCellName ? 1.05f : 1.1f;
}

// Keeps a mirrored element mirrored while it pops: a scale of (-0.4, 0.4) gives (-1, 1). Only the
// sign survives, not the size, and zero counts as positive.
Vector2 EmergenceAndDisappearance::signs() const {
    Vector2 scale = getScale();
    return {scale.x < 0.0f ? -1.0f : 1.0f, scale.y < 0.0f ? -1.0f : 1.0f};
}

// Adds a group at most once, so repeated shows and hides do not pile up components. It runs before
// setAlpha so that the group is there when the alpha is set.
void EmergenceAndDisappearance::fadeWithChildren() {
    if (getCanvasGroup() || !object()) return;
    object()->addComponent<Engine::UI::CanvasGroup>();
}

// Call it while the element stands at its shown place, since that place is read here, and before
// the first sliding show or hide. A second call while hidden would record the hidden place as the
// shown one.
void EmergenceAndDisappearance::init() {
    if (!checkAlive("init")) return;
    if (effect_.emergenceAndDisappearanceAnimType != AnimType::move) return;
    Engine::UI::RectTransform& sizing = effect_.uiRectTransformSize ? *effect_.uiRectTransformSize : getRectTransform();
    // Must come before the position and widths are read, or they could be those of an outdated
    // layout.
    Extensions::RectTransformExtensions::forceRebuildLayoutImmediate(sizing);
    shownPos_ = getGlobalPos();
    float fx = Utils::ScreenUtils::getScreenFactor().x;
    float y = getGlobalY();
    float sizingWidth = Extensions::RectTransformExtensions::getWidth(sizing);
    // Off the edge whatever the pivot: a centred one goes half its width beyond it.
    const float pivotX = getRectTransform().getPivot().x;
    if (effect_.emergenceAndDisappearanceMoveEdge == MoveEdge::left) {
        // With pivot 0.5, width 200 and factor 1 this gives x = -100, which puts the right edge
        // exactly at 0.
        hiddenPos_ = {-(1.0f - pivotX) * sizingWidth / fx, y};
    } else {
        // Any edge but left lands here. On a screen 1920 wide, with pivot 0.5, width 200 and
        // factor 1, x is 2020 and the left edge sits at 1920.
        float x = static_cast<float>(Engine::Settings::get().screenWidth) + pivotX * getWidth() / fx;
        if (effect_.emergenceAndDisappearanceName == shopControlPanelName) x += sizingWidth / fx;
        hiddenPos_ = {x, y};
    }
    // A point past the shown place, on the side away from the hidden one. With shown 100, hidden
    // -100 and a value of 0.1 it is 100 + 200 * 0.1 = 120.
    additionalPos_ = {shownPos_.x + (shownPos_.x - hiddenPos_.x) * effect_.endingShowAndStartingHideEffectsMoveValue, shownPos_.y};
    setGlobalPos(hiddenPos_);
}

void EmergenceAndDisappearance::showAnim() {
    if (!checkAlive("showAnim")) return;
    switch (effect_.emergenceAndDisappearanceAnimType) {
    case AnimType::move:
        switch (effect_.emergenceAndDisappearanceEndingShowEffect) {
        case EndingShowEffect::none:
            // Clears the slot before raising the event, so a later move does not raise it again
            // and a handler may install its own callback.
            setMoveEndedEvent([this](Base&, Vector2, Vector2, float) {
                setMoveEndedEvent(nullptr);
                onEmergenceAndDisappearanceShowStartedEvent();
            });
            break;
        case EndingShowEffect::move:
            // The three offsets cancel out to shownPos_ - hiddenPos_, so the element ends at its
            // shown place after the overshoot.
            setMoveEndedEvent([this](Base&, Vector2, Vector2, float) {
                setMoveEndedEvent([this](Base&, Vector2, Vector2, float) {
                    setMoveEndedEvent(nullptr);
                    onEmergenceAndDisappearanceShowStartedEvent();
                    globalMoveAnim(shownPos_ - additionalPos_, overshootBackTime, false);
                });
                globalMoveAnim(additionalPos_ - shownPos_, overshootOutTime, false);
            });
            break;
        case EndingShowEffect::scale:
            setMoveEndedEvent([this](Base&, Vector2, Vector2, float) {
                setMoveEndedEvent(nullptr);
                setScaleEndedEvent([this](Base&, Vector2, Vector2, float) {
                    setScaleEndedEvent(nullptr);
                    onEmergenceAndDisappearanceShowStartedEvent();
                    scaleAnim({1.0f, 1.0f}, overshootBackTime, false);
                });
                // Stretches the width only; the height stays at 1.
                scaleAnim({effect_.endingShowEffectScaleValue, 1.0f}, overshootOutTime, false);
            });
            break;
        }
        // A relative move, so the element has to be at hiddenPos_ when it starts; any gap would
        // still be there at the end.
        globalMoveAnim(shownPos_ - hiddenPos_, slideTime, false);
        break;
    case AnimType::scale: {
        Vector2 s = signs();
        float overshoot = popOvershoot();
        fadeWithChildren();
        setAlpha(0.0f);
        setScale(popSmallScale * s.x, popSmallScale * s.y);
        setScaleEndedEvent([this, s, overshoot](Base&, Vector2, Vector2, float) {
            setScaleEndedEvent([this, s](Base&, Vector2, Vector2, float) {
                setScaleEndedEvent(nullptr);
                onEmergenceAndDisappearanceShowStartedEvent();
                scaleAnim(s, popSettleTime, false);
            });
            scaleAnim({overshoot * s.x, overshoot * s.y}, popOvershootTime, false);
        });
        scaleAnim(s, popGrowTime, false);
        // Runs beside the growth for the same time, so the element is opaque before the overshoot
        // begins. Only the scale tween drives the chain.
        alphaAnim(1.0f, popGrowTime, false);
        break;
    }
    case AnimType::none:
        // The qualified call runs the version in Base, and false lets its events through.
        Base::showAnim(false);
        break;
    }
}

void EmergenceAndDisappearance::hideAnim() {
    if (!checkAlive("hideAnim")) return;
    switch (effect_.emergenceAndDisappearanceAnimType) {
    case AnimType::move:
        switch (effect_.emergenceAndDisappearanceStartingHideEffect) {
        case StartingHideEffect::none:
            // The move-ended callback stays as it was.
            globalMoveAnim(hiddenPos_ - shownPos_, slideTime, false);
            // Raised after the slide has begun, whereas the other two effects raise it just
            // before.
            onEmergenceAndDisappearanceHideStartedEvent();
            break;
        case StartingHideEffect::move:
            setMoveEndedEvent([this](Base&, Vector2, Vector2, float) {
                setMoveEndedEvent([this](Base&, Vector2, Vector2, float) {
                    setMoveEndedEvent(nullptr);
                    onEmergenceAndDisappearanceHideStartedEvent();
                    globalMoveAnim(hiddenPos_ - shownPos_, slideTime, false);
                });
                // Returns to the shown place first, so that the final slide, measured from there,
                // ends at hiddenPos_.
                globalMoveAnim(shownPos_ - additionalPos_, overshootOutTime, false);
            });
            globalMoveAnim(additionalPos_ - shownPos_, overshootBackTime, false);
            break;
        case StartingHideEffect::scale:
            setScaleEndedEvent([this](Base&, Vector2, Vector2, float) {
                setScaleEndedEvent([this](Base&, Vector2, Vector2, float) {
                    setScaleEndedEvent(nullptr);
                    onEmergenceAndDisappearanceHideStartedEvent();
                    globalMoveAnim(hiddenPos_ - shownPos_, slideTime, false);
                });
                scaleAnim({1.0f, 1.0f}, overshootOutTime, false);
            });
            scaleAnim({effect_.startingHideEffectScaleValue, 1.0f}, overshootBackTime, false);
            break;
        }
        break;
    case AnimType::scale: {
        Vector2 s = signs();
        float overshoot = popOvershoot();
        fadeWithChildren();
        // Starts from full opacity and size, whatever an earlier run left behind.
        setAlpha(1.0f);
        setScale(s);
        setScaleEndedEvent([this, s](Base&, Vector2, Vector2, float) {
            setScaleEndedEvent([this, s](Base&, Vector2, Vector2, float) {
                setScaleEndedEvent(nullptr);
                onEmergenceAndDisappearanceHideStartedEvent();
                // The scale stops at 0.4 and not at zero; it is the fade running alongside that
                // makes the element vanish.
                scaleAnim({popSmallScale * s.x, popSmallScale * s.y}, popGrowTime, false);
                alphaAnim(0.0f, popGrowTime, false);
            });
            scaleAnim(s, popOvershootTime, false);
        });
        scaleAnim({overshoot * s.x, overshoot * s.y}, popSettleTime, false);
        break;
    }
    case AnimType::none:
        Base::hideAnim(false);
        break;
    }
}

} // namespace Korvalin::Lumetria::Game::UI::Anim
