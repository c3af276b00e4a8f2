/*
 * Adds two developer buttons to the menu's canvas: one opens a gift screen with fixed test prizes,
 * the other plays a background change. Both handlers are bound weakly to the controller. The
 * background change loads the next sprite from the catalogue first and then hands a sprite to the
 * background controller.
 */
#include "frame/scenecontrollers/MainMenu.h"

#include "data/backgrounds/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/RectTransform.h"
#include "frame/HeldFlow.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/background/Controller.h"
#include "ui/gift/GiftScreen.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

void MainMenu::onSharedScreensBuilt(const std::shared_ptr<Engine::Object>& canvas) {
    auto developerButton = [&](const char* name, const char* caption, float x) -> UI::UniversalButton& {
        auto& button = UI::ToolkitBuilder::universalButton(canvas, name, {0, 0}, {300, 100}, caption, false);
        // Equal minimum and maximum anchors pin the button to a single point of the canvas: an x
        // of 0.2 places it a fifth of the way across, and all the buttons share the height 0.06.
        Engine::UI::RectTransform::of(button.getObject())->setAnchors({x, 0.06f}, {x, 0.06f});
        button.init();
        return button;
    };
    auto& giftButton = developerButton("ButtonDeveloperGift", "Gift", 0.2f);
    auto& backgroundButton = developerButton("ButtonDeveloperBackground", "Background", 0.5f);
    // Created once and kept as a plain pointer, so every click shows the same screen.
    giftScreen_ = UI::Gift::GiftScreen::create(canvas).get();
    giftScreen_->init();
    giftButton.setClickedEvent(Engine::weakCallback(*this, [this](UI::UniversalButton&) {
        // One closing handler is pushed for each click, before the screen is shown.
        giftScreen_->pushClosedEvent([] { Engine::Log::info("MainMenu: the test prizes were picked up"); });
        giftScreen_->show(UI::Gift::GiftScreen::Type::chest, {Enums::GiftType::coins, 30}, {Enums::GiftType::experience, 150});
    }));
    backgroundButton.setClickedEvent(
        Engine::weakCallback(*this, [this](UI::UniversalButton& button) {
            // A background element plays one change in its scene.
            button.setIsLock(true);
            // The button is locked before the coroutine starts, so the lock already holds while
            // the next sprite is loading.
            runHeldFlow(*this, playBackgroundChangeAsync());
        }));
}

Engine::Async<void> MainMenu::playBackgroundChangeAsync() {
    auto* catalogue = Managers::Backgrounds::Manager::getInstance();
    auto* background = getBackgroundController();
    if (!catalogue || !background) co_return;
    // Awaited before the sprite is read, so the choice below sees the result of the load; a null
    // next sprite selects the current one.
    co_await catalogue->loadNextBackgroundSpriteAsync();
    // Past the last background the current one slides in again.
    auto sprite = catalogue->getNextBackgroundSprite() ? catalogue->getNextBackgroundSprite() : catalogue->getCurrentBackgroundSprite();
    background->changeBackground(sprite, [] { Engine::Log::info("MainMenu: the background change ended"); });
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
