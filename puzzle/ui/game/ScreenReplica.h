/*
 * Declares a ribbon that takes one message at a time from its show animation to a completion
 * callback, on top of an animation base class. Its owner passes in the widgets, calls init for the
 * sizes, sets the callback and then calls showAnim. The animation event override carries the
 * sequence on, and the getters read what the last init and showAnim stored.
 */
#pragma once

#include "engine/core/Async.h"
#include "puzzle/enums/game/ScreenReplicaType.h"
#include "ui/anim/Base.h"

#include <functional>
#include <string>

namespace Engine::UI {
class HorizontalLayoutGroup;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Game {

class ScreenReplicaParam;

// The ribbon across the screen with a praise or a hidden-word message and optional amounts
// of experience and coins: "Show", one second, "Hide", then its completion. One at a time.
class ScreenReplica : public Anim::Base {
public:
    using CompletedEvent = std::function<void(Enums::Game::ScreenReplicaType screenReplicaType)>;

    // All of these percentages, heights included, are taken from the reference width, so the rows
    // keep their proportions whatever the screen height.
    static constexpr float rowWidthPercent = 65.0f;
    static constexpr float textRowHeightPercent = 14.0f;
    static constexpr float paramsRowHeightPercent = 6.0f;
    static constexpr float rowSpacingPercent = 0.0f;
    static constexpr float columnsSpacingPercent = 5.0f;
    static constexpr float bottomSpacingPercent = 2.0f;
    // Counted from the end of "Show" to the start of "Hide", so the animations' own lengths come
    // on top.
    static constexpr float holdTime = 1.0f;

    // Plain pointers that the ribbon does not delete. Each may be null, and the step that needs it
    // is then skipped.
    struct Parts {
        Engine::UI::RectTransform* uiRectTransformImageRibbon = nullptr;
        Engine::UI::RectTransform* uiRectTransformPlaceText = nullptr;
        Engine::UI::Text* uiTextReplica = nullptr;
        Engine::UI::RectTransform* uiRectTransformPlaceSpacing = nullptr;
        Engine::UI::RectTransform* uiRectTransformPlaceParams = nullptr;
        Engine::UI::RectTransform* uiRectTransformPlaceBottom = nullptr;
        Engine::UI::HorizontalLayoutGroup* uiHorizontalLayoutGroupParams = nullptr;
        ScreenReplicaParam* uiParamExperience = nullptr;
        ScreenReplicaParam* uiParamCoins = nullptr;
        Engine::UI::RectTransform* uiRectTransformScreenBlocker = nullptr;
    };

    ScreenReplica();
    explicit ScreenReplica(Parts parts, Settings settings = {});

    void init();
    // Replaces the earlier callback; an empty one means that nothing is reported.
    void setCompletedEvent(CompletedEvent callback) { completedEvent_ = std::move(callback); }
    using Base::showAnim;
    // False, and nothing shown or queued, while another replica is on screen.
    bool showAnim(const std::string& textReplica, int experienceCount, int coinsCount,
                  Enums::Game::ScreenReplicaType screenReplicaType, bool isBlockScreen);

    // True from an accepted showAnim until its "Hide" ends, and already false inside the
    // completion callback.
    bool getIsInaccessible() const { return isInaccessible_; }
    // Keeps the type of the last accepted replica after it has gone.
    Enums::Game::ScreenReplicaType getScreenReplicaType() const { return screenReplicaType_; }
    Engine::Vector2 getRibbonSize() const { return ribbonSize_; }
    float getRowWidth() const { return rowWidth_; }
    float getTextRowHeight() const { return textRowHeight_; }
    float getParamsRowHeight() const { return paramsRowHeight_; }
    float getColumnsSpacing() const { return columnsSpacing_; }
    float getBottomSpacing() const { return bottomSpacing_; }
    const Parts& getParts() const { return parts_; }

protected:
    void onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;

private:
    Engine::Flow holdThenHide();
    static void setActive(Engine::UI::RectTransform* rect, bool isActive);
    static void setHeight(Engine::UI::RectTransform* rect, float height);

    Parts parts_;
    CompletedEvent completedEvent_;
    Enums::Game::ScreenReplicaType screenReplicaType_ = Enums::Game::ScreenReplicaType::exclamation;
    bool isInaccessible_ = false;
    // Zero until init fills them; showAnim only reads them.
    float rowWidth_ = 0.0f;
    float textRowHeight_ = 0.0f;
    float paramsRowHeight_ = 0.0f;
    float rowSpacing_ = 0.0f;
    float columnsSpacing_ = 0.0f;
    float bottomSpacing_ = 0.0f;
    Engine::Vector2 ribbonSize_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
