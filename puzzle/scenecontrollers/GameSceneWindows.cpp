/*
 * Makes the top bar's back and settings buttons and the settings window, and ties them to the
 * board's events. Building is split in two so that screens can be created between the buttons and
 * the windows that go over them. Events go on after both steps, and the show, hide and init calls
 * work on the buttons alone.
 */
#include "puzzle/scenecontrollers/GameSceneWindows.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "frame/base/window/Manager.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/language/LanguageWindow.h"
#include "ui/settings/SettingsWindow.h"

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

// A square button of the top bar, its centre x from the screen's left edge.
UI::UniversalButton& topBarButton(const std::shared_ptr<Engine::Object>& canvas, const char* name, float x,
                                  const char* iconPath) {
    constexpr float side = 100.0f;
    constexpr float topMargin = 30.0f;
    auto& button = UI::ToolkitBuilder::universalButton(canvas, name, {0.0f, 0.0f}, {side, side}, "", false, iconPath);
    auto& rect = *Engine::UI::RectTransform::of(button.getObject());
    rect.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // The anchor is the screen's top left corner, so y is negative: -30 - 50 = -80 puts the centre
    // half a side below the margin.
    rect.setAnchoredPosition({x, -topMargin - side * 0.5f});
    return button;
}

} // namespace

GameSceneWindows GameSceneWindows::buildButtons(const std::shared_ptr<Engine::Object>& canvas) {
    GameSceneWindows windows;
    // In the gap between the stars bar (to x 530) and the coin panel (from x 790).
    windows.backButton_ = &topBarButton(canvas, backButtonName, 600.0f, UI::Style::backIcon);
    // At 100 wide, the buttons span 550 to 650 and 670 to 770, leaving 20 units between them and
    // on either side.
    windows.settingsButton_ = &topBarButton(canvas, settingsButtonName, 720.0f, UI::Style::settingsIcon);
    return windows;
}

void GameSceneWindows::buildWindows(const std::shared_ptr<Engine::Object>& canvas) {
    // One stack serves every window of the scene.
    if (!Managers::Window::Manager::getIsCreated()) UI::ToolkitBuilder::windowStack(canvas);
    // The stack must exist before the window is created.
    settingsWindow_ = &UI::Settings::SettingsWindow::create(canvas);
}

// Replaces the earlier bindings: an empty click event clears the button's handler. Call it after
// buildWindows, as the language event is skipped without a settings window.
void GameSceneWindows::setEvents(const GameBoard::WindowEvents& events) {
    auto bind = [](UI::UniversalButton* button, const std::function<void()>& event) {
        if (!button) return;
        // The event is copied into the handler, so the caller's WindowEvents need not outlive this
        // call.
        if (event) button->setClickedEvent([event](UI::UniversalButton&) { event(); });
        else button->unsetClickedEvent();
    };
    bind(backButton_, events.backClicked);
    bind(settingsButton_, events.settingsClicked);
    if (settingsWindow_ && settingsWindow_->getLanguageWindow()) {
        settingsWindow_->getLanguageWindow()->setChangedLanguageEvent(events.languageChanged);
    }
}

// Like showing and hiding, this uses the buttons unchecked, so buildButtons must have run.
void GameSceneWindows::initElements() {
    backButton_->init();
    settingsButton_->init();
}

void GameSceneWindows::showElements() {
    backButton_->showAnim();
    settingsButton_->showAnim();
}

void GameSceneWindows::hideElements() {
    backButton_->hideAnim();
    settingsButton_->hideAnim();
}

// Returns false, showing nothing, until buildWindows has made the window.
bool GameSceneWindows::showSettingsWindow() {
    if (!settingsWindow_) return false;
    settingsWindow_->showAnim();
    return true;
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
