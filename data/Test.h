#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

#include <memory>
#include <string>

namespace Engine::UI {
class RectTransform;
class ScrollRect;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game {

// A developer aid placed by hand in a scene: a click on its button logs how much of an item
// is visible inside a scroll view, measured in screen pixels.
class Test : public Engine::Component {
public:
    static constexpr float requiredItemVisibilityHeightPercent = 1.0f;

    struct Visibility {
        bool isPartialVisible = false;
        bool isFullVisible = false;
        float itemVisibilityHeightPercent = 0.0f;
        float areaCenter = 0.0f;
        float areaHeight = 0.0f;
        float areaTop = 0.0f;
        float areaBottom = 0.0f;
        float itemCenter = 0.0f;
        float itemHeight = 0.0f;
        float itemTop = 0.0f;
        float itemBottom = 0.0f;
    };

    void setUIButton(std::shared_ptr<Engine::UI::Button> button) { uiButton_ = std::move(button); }
    void setUIScrollRect(std::shared_ptr<Engine::UI::ScrollRect> scrollRect) { uiScrollRect_ = std::move(scrollRect); }
    void setUIRectTransformItem(Engine::UI::RectTransform* item) { uiRectTransformItem_ = item; }

    void onStart() override;
    void onDestroy() override;

    // From centres (world y) and heights already in screen pixels.
    static Visibility measure(float areaCenter, float areaHeight, float itemCenter, float itemHeight);
    static std::string describe(const Visibility& visibility);

private:
    void onClick();

    std::shared_ptr<Engine::UI::Button> uiButton_;
    std::shared_ptr<Engine::UI::ScrollRect> uiScrollRect_;
    Engine::UI::RectTransform* uiRectTransformItem_ = nullptr;
    Engine::UI::Button::Token clickToken_ = 0;
};

} // namespace Korvalin::Lumetria::Game
