#include "frame/scenecontrollers/Placeholder.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/WeakCallback.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/background/Controller.h"
#include "ui/settings/SettingsWindow.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

Engine::Async<void> Placeholder::startController() {
    auto canvas = Engine::UI::Canvas::create("Canvas");
    // The caption first; the background goes beneath it.
    auto caption = Engine::UI::RectTransform::createObject("Caption", canvas);
    auto& captionRect = *Engine::UI::RectTransform::of(caption);
    captionRect.setSizeDelta({1000.0f, 200.0f});
    auto text = caption->addComponent<Engine::UI::Text>();
    text->setText(caption_);
    text->setFontSize(110.0f);
    text->setColor(Engine::Color::white());
    text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
    text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
    if (!isSharedScreens_) {
        auto background = Engine::UI::RectTransform::createObject("Background", canvas);
        auto& backgroundRect = *Engine::UI::RectTransform::of(background);
        backgroundRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        backgroundRect.setSizeDelta({0.0f, 0.0f});
        background->addComponent<Engine::UI::Image>()->setColor({0.1f, 0.12f, 0.2f});
        background->setSiblingIndex(0);
        showScene();
        co_return;
    }
    backgroundController_ = UI::Background::Controller::create(canvas).get();
    backgroundController_->getObject()->setSiblingIndex(0);
    backgroundController_->init();
    auto& settingsButton = UI::ToolkitBuilder::universalButton(canvas, "ButtonSettings", {0, 0}, {300, 110}, "settings.title");
    Engine::UI::RectTransform::of(settingsButton.getObject())->setAnchors({0.8f, 0.95f}, {0.8f, 0.95f});
    settingsButton.init();
    UI::ToolkitBuilder::windowStack(canvas);
    settingsWindow_ = &UI::Settings::SettingsWindow::create(canvas);
    settingsButton.setClickedEvent(Engine::weakCallback(*this, [this](UI::UniversalButton&) { settingsWindow_->showAnim(); }));
    onSharedScreensBuilt(canvas);
    showScene();
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
