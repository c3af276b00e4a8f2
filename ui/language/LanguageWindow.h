#pragma once

#include "engine/core/Async.h"
#include "ui/universalwindow/UniversalWindowLogic.h"

#include <functional>
#include <string>

namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}

namespace Korvalin::Lumetria::Game::UI::Language {

// The choice between English and Russian, opened from the settings window. A new language is
// saved and sent, the interface texts are reloaded, and the settings window is not shown
// again; the scene may react through the changed-language callback.
class LanguageWindow final : public UniversalWindow::UniversalWindowLogic {
public:
    using ChangedLanguageEvent = std::function<void()>;

    struct Parts {
        UniversalButton* uiButtonEnglish = nullptr;
        UniversalButton* uiButtonRussian = nullptr;
    };

    LanguageWindow(std::string windowID, Parts parts) : UniversalWindowLogic({std::move(windowID), nullptr}), parts_(parts) {}

    void setChangedLanguageEvent(ChangedLanguageEvent changedLanguageEvent) { changedLanguageEvent_ = std::move(changedLanguageEvent); }
    bool getIsChangedLanguage() const { return isChangedLanguage_; }

protected:
    void onLogicShowStarted() override;
    void onLogicHideStarted() override;
    void onLogicHideEnded() override;

private:
    void choose(const std::string& languageID);
    // Runs to its end even when the scene has changed meanwhile: it touches no element after
    // its waits, so the texts of the next scene end in the new language.
    Engine::Async<void> saveAndReloadAsync();

    Parts parts_;
    ChangedLanguageEvent changedLanguageEvent_;
    bool isChangedLanguage_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Language
