#pragma once

#include "data/types/ui/hiddenverticalbuttonstrip/ButtonDesc.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/DeselectHandler.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip {

class Button;
class MainButton;

// A column of buttons that unfolds under a main button: the strip grows to make room and
// its buttons come in one after the other from the top, and fold away from the bottom when
// it closes. Losing the selection to anything but its own buttons closes it.
class Controller final : public Engine::Component, public Engine::UI::DeselectHandler {
public:
    static constexpr float defaultTime = 0.25f;

    struct Settings {
        Engine::UI::RectTransform* uiRectTransform = nullptr;
        Engine::Template uiMainButtonTemplate;
        std::vector<Types::UI::HiddenVerticalButtonStrip::ButtonDesc> uiButtonsDescs;
        float time = defaultTime;
    };

    explicit Controller(Settings settings) : settings_(std::move(settings)) {}

    void init();
    void open();
    void close();

    void onUpdate(float deltaTime) override;
    void onDeselect(const Engine::UI::PointerEvent& event) override;

    bool getIsOpened() const { return isOpened_; }
    bool getIsAnimHeight() const { return isAnimHeight_; }
    float getMainButtonHeight() const { return mainButtonHeight_; }
    float getButtonSize() const { return buttonSize_; }
    float getButtonsSpacing() const { return buttonsSpacing_; }
    const std::vector<std::shared_ptr<Button>>& getOrderedButtons() const { return uiOrderedButtons_; }
    std::shared_ptr<Button> getButton(const std::string& name) const;
    const std::shared_ptr<MainButton>& getMainButton() const { return mainButton_; }

private:
    void onMainButtonClicked();
    void startClosingHeight();
    void select();
    float getStripHeight() const;
    void setStripHeight(float height);

    Settings settings_;
    std::shared_ptr<MainButton> mainButton_;
    std::map<std::string, std::shared_ptr<Button>> uiButtons_;
    std::vector<std::shared_ptr<Button>> uiOrderedButtons_;
    float mainButtonHeight_ = 0.0f;
    float buttonSize_ = 0.0f;
    float buttonsSpacing_ = 0.0f;
    bool isOpened_ = false;
    bool isAnimHeight_ = false;
    float saveHeight_ = 0.0f;
    float needHeight_ = 0.0f;
    float heightTimeFactor_ = 0.0f;
    float heightProgress_ = 0.0f;
    bool isNeedOpened_ = false;
    int lastButtonNumber_ = 0;
    bool isNeedSelectThisObject_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip
