/*
 * Builds a canvas with a background and a centred caption, then shows the scene. The background is
 * either the player's picture, which may first need the catalogue to load, or a plain coloured
 * rectangle. Because that load can suspend the coroutine, the caption and showScene() come after
 * it.
 */
#include "frame/scenecontrollers/Placeholder.h"

#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/background/Controller.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

Engine::Async<void> Placeholder::startController() {
    auto canvas = Engine::UI::Canvas::create("Canvas");
    if (isSceneBackground_) {
        // Until the start-up loads the catalogue, the placeholder loads it for its picture.
        auto* catalogue = Managers::Backgrounds::Manager::getInstance();
        // The load runs only when the catalogue exists, has no current sprite yet and the internal
        // data manager has been created. In the other cases the background controller is made
        // straight away with what the catalogue has.
        if (catalogue && !catalogue->getCurrentBackgroundSprite() && Managers::InternalData::Manager::getIsCreated()) {
            co_await catalogue->loadAsync();
        }
        UI::Background::Controller::create(canvas)->init();
    } else {
        auto background = Engine::UI::RectTransform::createObject("Background", canvas);
        auto& backgroundRect = *Engine::UI::RectTransform::of(background);
        backgroundRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        backgroundRect.setSizeDelta({0.0f, 0.0f});
        background->addComponent<Engine::UI::Image>()->setColor({0.1f, 0.12f, 0.2f});
    }
    // Made after the background under the same canvas, so it is the later sibling and is drawn on
    // top.
    auto caption = Engine::UI::RectTransform::createObject("Caption", canvas);
    auto& captionRect = *Engine::UI::RectTransform::of(caption);
    captionRect.setSizeDelta({1000.0f, 200.0f});
    auto text = caption->addComponent<Engine::UI::Text>();
    text->setText(caption_);
    text->setFontSize(110.0f);
    text->setColor(Engine::Color::white());
    text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
    text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
    // Comes last, so the scene is not shown while the catalogue is still loading or the caption is
    // missing.
    showScene();
    co_return;
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
