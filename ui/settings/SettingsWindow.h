#pragma once

#include "ui/universalwindow/UniversalWindowLogic.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
}
namespace Engine::UI {
class Text;
}
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}
namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox {
class UniversalCheckBox;
}
namespace Korvalin::Lumetria::Game::UI::Language {
class LanguageWindow;
}

namespace Korvalin::Lumetria::Game::UI::Settings {

// Sound and music switches, the player's support id, the language window and the product's
// group page. Every switch goes through the data front, which stores it even offline.
class SettingsWindow final : public UniversalWindow::UniversalWindowLogic {
public:
    // The setting that names the group page; empty: the button opens nothing.
    static constexpr const char* groupUrlSetting = "group-url";

    struct Parts {
        UniversalCheckBox::UniversalCheckBox* uiCheckBoxSound = nullptr;
        UniversalCheckBox::UniversalCheckBox* uiCheckBoxMusic = nullptr;
        UniversalButton* uiButtonLanguage = nullptr;
        UniversalButton* uiButtonConnect = nullptr;
        UniversalButton* uiButtonGroup = nullptr;
        Engine::UI::Text* uiTextID = nullptr;
        Language::LanguageWindow* uiLanguageWindow = nullptr;
    };

    SettingsWindow(std::string windowID, Parts parts) : UniversalWindowLogic({std::move(windowID), nullptr}), parts_(parts) {}

    // The two windows on the canvas, hidden: sound, music, the id label, the language, connect
    // and group buttons, and the language window with its two buttons. The scene needs a
    // window stack.
    static SettingsWindow& create(const std::shared_ptr<Engine::Object>& canvas);

    Language::LanguageWindow* getLanguageWindow() const { return parts_.uiLanguageWindow; }
    const Parts& getParts() const { return parts_; }

    // "local" without a support id, else "<b>ID</b> " and the id.
    static std::string getIDText(const Managers::InternalData::Manager* model);

protected:
    void onLogicShowStarted() override;
    void onLogicHideStarted() override;

private:
    void onSoundChanged(bool isChecked);
    void onMusicChanged(bool isChecked);
    void onButtonGroupClicked();
    void sendFlag(const char* name, bool value);

    Parts parts_;
};

} // namespace Korvalin::Lumetria::Game::UI::Settings
