/*
 * Lets the player pick one of two languages and applies the choice while the window hides. The
 * show binds the buttons, choose() stores the id and starts the hide, the start of the hide runs
 * the save and reload, and its end raises the callback. isChangedLanguage_ links these steps, so
 * picking the current language just closes the window.
 */
#include "ui/language/LanguageWindow.h"

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "frame/base/HeldFlow.h"
#include "server/connection/setdata/Function.h"
#include "ui/UniversalButton.h"

namespace Korvalin::Lumetria::Game::UI::Language {

void LanguageWindow::onLogicShowStarted() {
    UniversalWindowLogic::onLogicShowStarted();
    parts_.uiButtonEnglish->setClickedEvent(Engine::weakCallback(*this, [this](UniversalButton&) { choose("en"); }));
    parts_.uiButtonRussian->setClickedEvent(Engine::weakCallback(*this, [this](UniversalButton&) { choose("ru"); }));
    for (UniversalButton* button : {parts_.uiButtonEnglish, parts_.uiButtonRussian}) {
        button->init();
        button->resetStates();
    }
    // Cleared on each show, so a change from an earlier visit does not cause another reload.
    isChangedLanguage_ = false;
}

void LanguageWindow::choose(const std::string& languageID) {
    if (!internalDataManager_) {
        Engine::Log::error("UI::Language::LanguageWindow: no player model to keep the language in");
        return;
    }
    // Compared before the new id is stored, or it would always look unchanged. With "en" kept,
    // "ru" gives true and "en" gives false.
    isChangedLanguage_ = internalDataManager_->getLanguageID() != languageID;
    internalDataManager_->setLanguageID(languageID);
    setIsDontShowParentWindow(isChangedLanguage_);
    hideAnim();
}

void LanguageWindow::onLogicHideStarted() {
    UniversalWindowLogic::onLogicHideStarted();
    parts_.uiButtonEnglish->unsetClickedEvent();
    parts_.uiButtonRussian->unsetClickedEvent();
    if (isChangedLanguage_) runHeldFlow(*this, saveAndReloadAsync());
}

Engine::Async<void> LanguageWindow::saveAndReloadAsync() {
    auto* model = Managers::InternalData::Manager::getInstance();
    auto* localization = Managers::Localization::Manager::getInstance();
    if (!model) co_return;
    std::string languageID = model->getLanguageID();
    // The result is not looked at: offline or refused, the value is already stored.
    try {
        (void)co_await Managers::Connection::SetData::Function::callAsync("languageID", languageID, 0.0f);
    } catch (const std::exception& e) {
        Engine::Log::error(std::string("UI::Language::LanguageWindow: the language could not be stored: ") + e.what());
    }
    // Reached after a failed send too, because the catch above keeps the exception from ending the
    // flow.
    if (localization) co_await localization->loadAsync();
}

void LanguageWindow::onLogicHideEnded() {
    UniversalWindowLogic::onLogicHideEnded();
    if (!isChangedLanguage_ || !changedLanguageEvent_) return;
    // A copy is run, so the callback may replace the stored one.
    ChangedLanguageEvent running = changedLanguageEvent_;
    running();
}

} // namespace Korvalin::Lumetria::Game::UI::Language
