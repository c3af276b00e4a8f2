/*
 * Shows one small background picture through three stacked images, hiding an image by making it
 * transparent instead of switching its object off. init chooses the state and either shows a
 * preloaded picture or leaves a request in the fields. The next onUpdate turns that request into
 * one asynchronous load, and onLoaded swaps the placeholder for the result.
 */
#include "menu/ui/backgrounds/MiniBackground.h"

#include "data/backgrounds/Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

using Enums::Backgrounds::BackgroundStatus;

void MiniBackground::setImage(Engine::UI::Image* image, Sprite sprite) {
    if (!image) return;
    Engine::Color color = image->getColor();
    // The sprite is tested here because the next line moves it away.
    color.a = sprite ? 1.0f : 0.0f;
    image->setSprite(std::move(sprite));
    image->setColor(color);
}

void MiniBackground::init(float miniBackgroundsWidth, std::string packName, int backgroundNumber, BackgroundStatus backgroundStatus) {
    const float width = activeWidthPercent / 100.0f * miniBackgroundsWidth;
    const float height = width / activeHeightRatio;
    // The inset is taken from the width for both directions, so the border is equally thick on
    // four sides. For a row 1000 wide the frame is 170.8 x 305 and the picture about 155.4 x
    // 289.6.
    const float inset = 2.0f * pictureInsetShare * width;
    if (parts_.uiImageActive) Engine::UI::RectTransform::of(parts_.uiImageActive->object())->setSizeDelta({width, height});
    for (auto* image : {parts_.uiImageBackground, parts_.uiImageAdditional}) {
        if (image) Engine::UI::RectTransform::of(image->object())->setSizeDelta({width - inset, height - inset});
    }
    if (auto* rect = Engine::UI::RectTransform::of(object())) rect->setSizeDelta({width, height});

    // Drops a request an earlier init may have left, which onUpdate would otherwise load over the
    // state chosen below.
    isNeedLoad_ = false;
    if (backgroundStatus == BackgroundStatus::notAvailable) {
        setImage(parts_.uiImageBackground, nullptr);
        setImage(parts_.uiImageAdditional, parts_.spriteInaccessibleBackground);
        setImage(parts_.uiImageActive, nullptr);
        return;
    }
    const bool isActive = backgroundStatus == BackgroundStatus::active;
    const auto* catalogue = Managers::Backgrounds::Manager::getInstance();
    Sprite preloaded = catalogue ? catalogue->getLoadedMiniBackgroundSprite(packName, backgroundNumber) : nullptr;
    if (preloaded) {
        setImage(parts_.uiImageBackground, std::move(preloaded));
        setImage(parts_.uiImageAdditional, nullptr);
    } else {
        setImage(parts_.uiImageBackground, nullptr);
        setImage(parts_.uiImageAdditional, parts_.spriteLoadingBackground);
        isNeedLoad_ = true;
        // The name is moved only now, after the catalogue lookup has read it.
        packName_ = std::move(packName);
        backgroundNumber_ = backgroundNumber;
        isActive_ = isActive;
    }
    setImage(parts_.uiImageActive, isActive ? parts_.spriteActiveBackground : nullptr);
}

void MiniBackground::onUpdate(float) {
    if (!isNeedLoad_) return;
    // Cleared before the load starts, so one request starts one load however many frames it takes.
    isNeedLoad_ = false;
    isLoading_ = true;
    loadAsync(getObject(), this, packName_, backgroundNumber_, isActive_);
}

// The name and the weak owner are taken by value because the coroutine outlives the call in
// onUpdate. self is a raw pointer and may be used after the wait only while held keeps the owner
// alive.
Engine::Flow MiniBackground::loadAsync(std::weak_ptr<Engine::Object> owner, MiniBackground* self, std::string packName,
                                       int backgroundNumber, bool isActive) {
    Sprite sprite = co_await Managers::Backgrounds::Manager::loadMiniBackgroundSpriteAsync(std::move(packName), backgroundNumber);
    // The scene may be gone by now: its pictures are not touched then.
    auto held = owner.lock();
    if (!held || held->isDestroyed() || self->isDestroyed()) co_return;
    self->onLoaded(std::move(sprite), isActive);
}

void MiniBackground::onLoaded(Sprite sprite, bool isActive) {
    isLoading_ = false;
    // A picture that did not load leaves the image transparent; the placeholder goes either way.
    setImage(parts_.uiImageBackground, std::move(sprite));
    setImage(parts_.uiImageAdditional, nullptr);
    setImage(parts_.uiImageActive, isActive ? parts_.spriteActiveBackground : nullptr);
}

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds
