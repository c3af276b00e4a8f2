#pragma once

#include "ui/universalwindow/UniversalWindowBlock.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class AspectRatioFitter;
class Image;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox {

class UniversalCheckBoxLever;
class UniversalCheckBoxSwitch;

// A window block with an icon, a text and an on/off switch (sound, music). Every show sets
// the switch on; the owning window sets the real value in its own show hook, which comes after.
class UniversalCheckBox final : public UniversalWindow::UniversalWindowBlock {
public:
    using ChangedEvent = std::function<void(UniversalCheckBox&)>;

    static constexpr float leftTextMarginPercent = 4.37f;
    static constexpr float topTextMarginPercent = 21.88f;

    struct Parts {
        Engine::UI::Image* uiImageIcon = nullptr;
        Engine::UI::AspectRatioFitter* uiAspectRatioFitterIcon = nullptr;
        Engine::UI::Text* uiText = nullptr;
        UniversalCheckBoxSwitch* uiSwitch = nullptr;
        UniversalCheckBoxLever* uiLever = nullptr;
        std::string id;
        std::shared_ptr<const Engine::Sprite> uiSpriteIcon;
        bool isLocalization = false;
        std::string localizationID;
    };

    UniversalCheckBox(Parts parts, const UniversalWindowBlock::Settings& settings);

    void onCreate() override;
    void initShow() override;

    void setIcon(std::shared_ptr<const Engine::Sprite> sprite);
    void setText(const std::string& text);
    void setChangedEvent(ChangedEvent callback) { changedEvent_ = std::move(callback); }
    const std::string& getID() const { return parts_.id; }
    // Without the changed callback.
    void setIsChecked(bool isChecked);
    bool getIsChecked() const;

    // A press on the switch or its lever: flips the switch, then tells the owner.
    void onSwitchPressed();

private:
    Parts parts_;
    ChangedEvent changedEvent_;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox
