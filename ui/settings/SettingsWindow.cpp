/*
 * Builds the settings window with its language window, and connects its controls to the stored
 * settings. create makes both windows and hands the controls over in Parts; each show then fills
 * them from the model and sets their handlers, and a hide takes the button handlers off again. A
 * flipped switch goes to the local model first and then to the server in a flow of its own, so the
 * window never waits for the network.
 */
#include "ui/settings/SettingsWindow.h"

#include "data/internaldata/Manager.h"
#include "data/localization/LocalizationTextComponent.h"
#include "data/localization/Manager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Text.h"
#include "frame/base/HeldFlow.h"
#include "server/connection/setdata/Function.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/language/LanguageWindow.h"
#include "ui/universalcheckbox/UniversalCheckBox.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <algorithm>
#include <cctype>

namespace Korvalin::Lumetria::Game::UI::Settings {
namespace {

// Until the localization manager exists and is initialized, the id itself stands in as the text.
std::string localizedText(const char* id) {
    auto* localization = Managers::Localization::Manager::getInstance();
    return localization && localization->getIsInitialized() ? localization->getText(id) : std::string(id);
}

// Made before the texts are read (a scene opened first builds its screens then), the label
// takes its text when it starts and keeps the player's language.
Engine::UI::Text& localized(Engine::UI::Text& text, const char* id) {
    text.setText(localizedText(id));
    text.getObject()->addComponent<Managers::Localization::LocalizationTextComponent>(id);
    return text;
}

// Empty text counts as blank too, since all_of is true for an empty range. The cast is needed
// because isspace is undefined for negative char values.
bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// The result is not looked at: offline or refused, the value is already stored.
Engine::Async<void> storeFlagAsync(std::string name, std::string value) {
    // name and value are taken by value, so the coroutine owns them across the await even when the
    // caller's strings are gone. Standard exceptions end here as a log line.
    try {
        (void)co_await Managers::Connection::SetData::Function::callAsync(name, value, 0.0f);
    } catch (const std::exception& e) {
        Engine::Log::error("UI::Settings::SettingsWindow: \"" + name + "\" could not be stored: " + e.what());
    }
}

} // namespace

SettingsWindow& SettingsWindow::create(const std::shared_ptr<Engine::Object>& canvas) {
    using Builder = ToolkitBuilder;
    // The language window is built first, because the settings window's parts need a pointer to
    // it.
    auto language = Builder::universalWindow(canvas, "LanguageWindow", 800.0f);
    localized(Builder::labelBlock(*language.content, "Title", 120.0f, Style::titleTextSize), "language.title");
    Language::LanguageWindow::Parts languageParts;
    languageParts.uiButtonEnglish = &Builder::buttonBlock(*language.content, "English", "language.en");
    languageParts.uiButtonRussian = &Builder::buttonBlock(*language.content, "Russian", "language.ru");
    auto& languageWindow = *language.frame->getObject()->addComponent<Language::LanguageWindow>("Language", languageParts);

    auto settings = Builder::universalWindow(canvas, "SettingsWindow", 800.0f);
    localized(Builder::labelBlock(*settings.content, "Title", 120.0f, Style::titleTextSize), "settings.title");
    Parts parts;
    parts.uiCheckBoxSound = &Builder::checkBox(*settings.content, "Sounds", localizedText("settings.sounds"), "Sprites/UI/Sounds");
    parts.uiCheckBoxMusic = &Builder::checkBox(*settings.content, "Music", localizedText("settings.music"), "Sprites/UI/Music");
    // The check boxes were created with plain text. This finds each one's "Text" child and gives
    // it the localization component as well; a box without such a child keeps the text it was
    // built with.
    for (auto [checkBox, id] : {std::pair{parts.uiCheckBoxSound, "settings.sounds"}, std::pair{parts.uiCheckBoxMusic, "settings.music"}}) {
        auto caption = checkBox->getObject()->findChild("Text");
        if (auto text = caption ? caption->getComponent<Engine::UI::Text>() : nullptr) localized(*text, id);
    }
    parts.uiButtonLanguage = &Builder::buttonBlock(*settings.content, "Language", "settings.language");
    parts.uiButtonConnect = &Builder::buttonBlock(*settings.content, "Connect", "settings.connect");
    // The window always hides the connect button: its block takes no room in the column.
    parts.uiButtonConnect->getObject()->parent()->setActive(false);
    parts.uiButtonGroup = &Builder::buttonBlock(*settings.content, "Group", "settings.group");
    // As large as the switches' captions: the id is what a player reads out to support.
    parts.uiTextID = &Builder::labelBlock(*settings.content, "ID", 80.0f, Style::captionTextSize);
    parts.uiTextID->setFontStyle(Engine::FontStyle::regular);
    parts.uiLanguageWindow = &languageWindow;
    return *settings.frame->getObject()->addComponent<SettingsWindow>("Settings", parts);
}

// Gives "local" when there is no model, no login data or a blank support id. An id of 42 gives
// "<b>ID</b> 42", so the text component has to read the bold tags as markup.
std::string SettingsWindow::getIDText(const Managers::InternalData::Manager* model) {
    const auto* login = model ? model->getLoginData().get() : nullptr;
    if (!login || isBlank(login->getSupportID())) return "local";
    return "<b>ID</b> " + login->getSupportID();
}

void SettingsWindow::onLogicShowStarted() {
    UniversalWindowLogic::onLogicShowStarted();
    parts_.uiButtonConnect->getObject()->setActive(false);
    parts_.uiButtonGroup->getObject()->setActive(true);
    // The switches are loaded from the model on each show, so changes made elsewhere appear.
    // Without a model they keep the state they had.
    if (internalDataManager_) {
        parts_.uiCheckBoxSound->setIsChecked(internalDataManager_->getIsSoundsEnabled());
        parts_.uiCheckBoxMusic->setIsChecked(internalDataManager_->getIsMusicEnabled());
    }
    // The lambda captures a bare this, so it is wrapped in weakCallback together with the window
    // instead of being handed over alone.
    parts_.uiCheckBoxSound->setChangedEvent(
        Engine::weakCallback(*this, [this](UniversalCheckBox::UniversalCheckBox& box) { onSoundChanged(box.getIsChecked()); }));
    parts_.uiCheckBoxMusic->setChangedEvent(
        Engine::weakCallback(*this, [this](UniversalCheckBox::UniversalCheckBox& box) { onMusicChanged(box.getIsChecked()); }));
    // The language window receives this window as the argument of its showAnim.
    parts_.uiButtonLanguage->setClickedEvent(Engine::weakCallback(*this, [this](UniversalButton&) {
        if (parts_.uiLanguageWindow) parts_.uiLanguageWindow->showAnim(*this);
    }));
    // A click on this button only locks it; the setIsLock(false) below frees it on the next show.
    parts_.uiButtonConnect->setClickedEvent(
        Engine::weakCallback(*this, [this](UniversalButton&) { parts_.uiButtonConnect->setIsLock(true); }));
    parts_.uiButtonGroup->setClickedEvent(Engine::weakCallback(*this, [this](UniversalButton&) { onButtonGroupClicked(); }));
    // The three buttons get the same preparation on each show, after their handlers are in place.
    for (UniversalButton* button : {parts_.uiButtonLanguage, parts_.uiButtonConnect, parts_.uiButtonGroup}) {
        button->init();
        button->resetStates();
    }
    if (localizationManager_) parts_.uiButtonConnect->setCaptionAndIcon(localizationManager_->getText("settings.connect"));
    parts_.uiButtonConnect->setIsLock(false);
    parts_.uiTextID->setText(getIDText(internalDataManager_));
}

// The buttons stop answering as soon as the hide starts, not when it ends, so a late click cannot
// open another window or page. The next show sets the handlers again.
void SettingsWindow::onLogicHideStarted() {
    UniversalWindowLogic::onLogicHideStarted();
    parts_.uiButtonLanguage->unsetClickedEvent();
    parts_.uiButtonConnect->unsetClickedEvent();
    parts_.uiButtonGroup->unsetClickedEvent();
}

void SettingsWindow::onSoundChanged(bool isChecked) {
    // The model is changed before the flag is sent, so the choice holds locally whatever the
    // server answers. Without a model the flag is still sent.
    if (internalDataManager_) internalDataManager_->setIsSoundsEnabled(isChecked);
    sendFlag("isSounds", isChecked);
}

void SettingsWindow::onMusicChanged(bool isChecked) {
    if (internalDataManager_) internalDataManager_->setIsMusicEnabled(isChecked);
    sendFlag("isMusic", isChecked);
}

// The flag travels as text: switching the sound off sends "isSounds" with "false". Each change
// starts its own flow, and nothing here waits for an earlier one.
void SettingsWindow::sendFlag(const char* name, bool value) { runHeldFlow(*this, storeFlagAsync(name, value ? "true" : "false")); }

void SettingsWindow::onButtonGroupClicked() {
    const auto& extra = Engine::Settings::get().extra;
    // The address comes from the extra settings and is looked up at each click. An absent entry
    // and an empty one are treated alike: a log line, and no page opens.
    auto found = extra.find(groupUrlSetting);
    if (found == extra.end() || found->second.empty()) {
        Engine::Log::info("UI::Settings::SettingsWindow: no group page is set (--group-url=); nothing is opened");
        return;
    }
    Engine::Application::openUrl(found->second);
}

} // namespace Korvalin::Lumetria::Game::UI::Settings
