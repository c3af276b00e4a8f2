#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "ui/Style.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class AspectRatioFitter;
class Button;
class Image;
class LayoutElement;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::Managers::Localization {
class Manager;
}

namespace Korvalin::Lumetria::Game::UI {

// The game's standard button: a three-part body over a three-part shadow, a caption and an
// optional icon centred side by side, colours for out, over, down and disabled, a lock and an
// enable state, and click callbacks. It slides or pops in and out; its owner calls init
// before use, usually at every show of the owning screen.
class UniversalButton final : public Anim::EmergenceAndDisappearance,
                              public Engine::UI::PointerEnterHandler,
                              public Engine::UI::PointerDownHandler,
                              public Engine::UI::PointerUpHandler,
                              public Engine::UI::PointerExitHandler {
public:
    using ClickedEvent = std::function<void(UniversalButton&)>;

    // What the scene object sets.
    struct Parts {
        Engine::UI::Button* uiButton = nullptr;
        Engine::UI::RectTransform* uiRectTransformShadow = nullptr;
        Engine::UI::Image* uiImageShadowLeft = nullptr;
        Engine::UI::Image* uiImageShadowMiddle = nullptr;
        Engine::UI::Image* uiImageShadowRight = nullptr;
        Engine::UI::Image* uiImageLeft = nullptr;
        Engine::UI::Image* uiImageMiddle = nullptr;
        Engine::UI::Image* uiImageRight = nullptr;
        Engine::UI::RectTransform* uiRectTransformPlaceTextAndIcon = nullptr;
        Engine::UI::Text* uiText = nullptr;
        // The caption's box, placed from the left edge of the area.
        Engine::UI::RectTransform* uiRectTransformMaxTextWidth = nullptr;
        Engine::UI::LayoutElement* uiLayoutElementMaxTextWidth = nullptr;
        Engine::UI::Image* uiImage = nullptr;
        Engine::UI::AspectRatioFitter* uiAspectRatioFitter = nullptr;
        bool isStrColor = false;
        Engine::Color outColor = Style::button;
        Engine::Color overColor = Style::buttonOver;
        Engine::Color downColor = Style::buttonDown;
        Engine::Color disableColor = Style::buttonDisabled;
        std::string strOutColor = "#1E8339";
        std::string strOverColor = "#269945";
        std::string strDownColor = "#176B2E";
        std::string strDisableColor = "#737678";
        bool isSetCaption = true;
        std::string caption = "Button";
        float textAndIconHeightFactor = 1.0f;
        bool isLocalization = false;
        std::string localizationID;
        std::shared_ptr<const Engine::Sprite> uiSpriteIcon;
        float shadowScaleX = 1.1f;
        float shadowScaleY = 1.1f;
        float shadowOffsetYPercent = 0.55f;
    };

    UniversalButton(Parts parts, Effect effect, Settings settings);

    void init() override;

    // Every call adds one more listener: two calls without unsetClickedEvent between them
    // make one click call the callback twice.
    void setClickedEvent(ClickedEvent callback);
    void unsetClickedEvent();
    void setCaption(const std::string& text);
    // The caption's text as shown; empty without a caption label.
    std::string getCaption() const;
    void setCaptionAndIcon(const std::string& text, std::shared_ptr<const Engine::Sprite> sprite);
    void setCaptionAndIcon(const std::string& text);
    void setIcon(std::shared_ptr<const Engine::Sprite> sprite);
    void setOnlyIcon(std::shared_ptr<const Engine::Sprite> sprite, float widthPercent);
    void setImageColor(Engine::Color color);
    void resetStates();
    void setIsLock(bool isLock);
    bool getIsLock() const { return isLock_; }
    void setIsEnable(bool isEnable);
    bool getIsEnable() const { return isEnable_; }
    void enable();
    void disable();
    // A button that can never act here stays enabled, so a tap still reaches its owner to say
    // why, and wears the off colours rather than the disabled grey.
    void setIsOff(bool isOff);
    bool getIsOff() const { return isOff_; }

    bool getIsOver() const { return isOver_; }
    bool getIsDown() const { return isDown_; }
    Engine::Color getOutColor() const { return parts_.outColor; }
    Engine::Color getOverColor() const { return parts_.overColor; }
    Engine::Color getDownColor() const { return parts_.downColor; }
    Engine::Color getDisableColor() const { return parts_.disableColor; }

    void onPointerEnter(const Engine::UI::PointerEvent& event) override;
    void onPointerDown(const Engine::UI::PointerEvent& event) override;
    void onPointerUp(const Engine::UI::PointerEvent& event) override;
    void onPointerExit(const Engine::UI::PointerEvent& event) override;

private:
    void onClicked();
    void onLanguageChanged();
    bool isIgnoringPointer() const { return isLock_ || !isEnable_; }
    void updateInteractable();

    Parts parts_;
    ClickedEvent clickedEvent_;
    std::vector<Engine::Signal<>::Token> clickTokens_;
    Managers::Localization::Manager* localizationManager_ = nullptr;
    bool isOver_ = false;
    bool isDown_ = false;
    bool isLock_ = false;
    bool isEnable_ = true;
    bool isOff_ = false;
    // The state colours while on, kept while off.
    Engine::Color onColors_[3] = {Style::button, Style::buttonOver, Style::buttonDown};
};

} // namespace Korvalin::Lumetria::Game::UI
