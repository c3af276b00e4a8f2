/*
 * Builds a plain title scene in two steps: onCreate makes the canvas and the background
 * controller, and startController, which relies on both, fills the canvas and shows the scene.
 * Derived scenes add their own elements through two hooks, one run before the window stack and
 * settings window exist and one after. Buttons made by addGroupButton are remembered in group_, so
 * hideGroup can animate them away together.
 */
#include "frame/scenes/scenecontrollers/Placeholder.h"

#include "data/localization/LocalizationTextComponent.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/background/Controller.h"
#include "ui/settings/SettingsWindow.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

UI::UniversalButton& Placeholder::addGroupButton(const std::shared_ptr<Engine::Object>& canvas, const char* name,
                                                 const std::string& captionID, Engine::Vector2 anchor, Engine::Vector2 size,
                                                 bool isLocalization) {
    auto& button = UI::ToolkitBuilder::universalButton(canvas, name, {0, 0}, size, captionID, isLocalization);
    // Both anchors share one point, so the button keeps its given size: {0.8, 0.95} puts it at 80%
    // of the canvas width and 95% of its height.
    Engine::UI::RectTransform::of(button.getObject())->setAnchors(anchor, anchor);
    button.init();
    // group_ keeps bare pointers and drops none, so a button must outlive the last hideGroup call.
    group_.push_back(&button);
    return button;
}

void Placeholder::hideGroup() {
    for (auto* button : group_) button->hideAnim();
}

void Placeholder::onCreate() {
    Base::onCreate();
    canvas_ = Engine::UI::Canvas::create("Canvas");
    backgroundController_ = UI::Background::Controller::create(canvas_).get();
}

Engine::Async<void> Placeholder::startController() {
    const auto& canvas = canvas_;
    backgroundController_->init();
    // A veil under the title: the background picture may be light where it stands.
    auto& veil = UI::ToolkitBuilder::rect("CaptionVeil", canvas, {0.5f, 0.62f}, {0.5f, 0.62f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                          {1000.0f, 200.0f});
    UI::ToolkitBuilder::image(veil, {0.0f, 0.0f, 0.0f, 0.4f}).setRaycastTarget(false);
    auto caption = Engine::UI::RectTransform::createObject("Caption", canvas);
    auto& captionRect = *Engine::UI::RectTransform::of(caption);
    captionRect.setAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
    captionRect.setSizeDelta({1000.0f, 200.0f});
    auto text = caption->addComponent<Engine::UI::Text>();
    text->setFontSize(110.0f);
    text->setColor(Engine::Color::white());
    text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
    text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
    caption->addComponent<Managers::Localization::LocalizationTextComponent>(captionID_);
    if (isSettings_) {
        auto& settingsButton = addGroupButton(canvas, "ButtonSettings", "settings.title", {0.8f, 0.95f}, {300, 110});
        // settingsWindow_ is still null here; the handler reads the member at click time, after
        // the window is created below.
        settingsButton.setClickedEvent(Engine::weakCallback(*this, [this](UI::UniversalButton&) { settingsWindow_->showAnim(); }));
    }
    onElementsBuilt(canvas);
    if (isSettings_) {
        UI::ToolkitBuilder::windowStack(canvas);
        settingsWindow_ = &UI::Settings::SettingsWindow::create(canvas);
    }
    // Overrides can use getSettingsWindow() here if isSettings_ is set; in onElementsBuilt it is
    // still null.
    onOverlaysBuilt(canvas);
    showScene();
    co_return;
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
