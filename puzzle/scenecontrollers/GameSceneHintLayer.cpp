/*
 * Builds the hammer hint's tap layer, shade and text window, and the container for hint
 * animations, then makes single animations on request. What lies over what comes from sibling
 * order, so build() needs the grid and the hammer button to exist already and makes the container
 * last. makeAnimation uses that container as parent and therefore works only on a built layer.
 */
#include "puzzle/scenecontrollers/GameSceneHintLayer.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/ui/game/hints/HintCellAnim.h"
#include "puzzle/ui/game/hints/HintHammerAnim.h"
#include "puzzle/ui/game/hints/HintLightAnim.h"
#include "puzzle/ui/game/hints/HintZipperAnim.h"
#include "ui/DarknessScreen.h"
#include "puzzle/ui/tutorial/HintWindow.h"
#include "ui/ToolkitBuilder.h"

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Engine::UI::RectTransform;

// Anchors in the parent's opposite corners with a zero size delta give a rect that is exactly the
// parent's size and follows it when it changes.
std::shared_ptr<Engine::Object> makeFullRect(const char* name, const std::shared_ptr<Engine::Object>& parent) {
    auto object = RectTransform::createObject(name, parent);
    auto& rect = *RectTransform::of(object);
    rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.setSizeDelta({0.0f, 0.0f});
    return object;
}

} // namespace

GameSceneHintLayer GameSceneHintLayer::build(const std::shared_ptr<Engine::Object>& canvas, Engine::Object& gridObject,
                                             Engine::Object& hammerButtonObject) {
    GameSceneHintLayer layer;
    // The layer that takes the taps lies clear under the grid, so the cells stay in reach of the
    // hammer; its shade darkens everything up to the hammer button, which cancels.
    layer.darknessScreen_ = &UI::DarknessScreen::create(canvas, darknessScreenName, Engine::Color::clear());
    // The grid's index is used as a place among the canvas's children. With the grid at 3, the
    // layer takes 3 and the grid moves up to 4, over it.
    layer.darknessScreen_->object()->setSiblingIndex(gridObject.getSiblingIndex());
    auto shade = UI::ToolkitBuilder::screenCover(shadeName, canvas).getObject();
    auto shadeImage = shade->addComponent<Engine::UI::Image>();
    shadeImage->setColor(UI::DarknessScreen::color);
    // The shade lies above the grid, so as a raycast target it would swallow the taps meant for
    // the cells.
    shadeImage->setRaycastTarget(false);
    shade->setActive(false);
    // The button is handed over as a weak reference, so the layer does not keep it alive.
    // weak_from_this gives an empty reference unless a shared_ptr already owns the object.
    layer.darknessScreen_->setShade(shade, hammerButtonObject.weak_from_this());

    // At the top over the dimmed bar, clear of the grid the player picks a cell in and of the ring.
    layer.hintWindowObject_ =
        Engine::instantiate(UI::Tutorial::HintWindow::stockTemplate(hintWindowWidth, hintWindowFontSize), hintWindowName, canvas);
    auto& windowRect = *RectTransform::of(layer.hintWindowObject_);
    windowRect.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // With the pivot on the top edge, the offset of -20 sets that edge 20 below the canvas's top,
    // and a change of height moves only the lower edge.
    windowRect.setPivot({0.5f, 1.0f});
    windowRect.setAnchoredPosition({0.0f, -hintWindowTopMargin});
    layer.hintWindow_ = layer.hintWindowObject_->getComponent<UI::Tutorial::HintWindow>().get();

    layer.animationsContainer_ = makeFullRect(animationsContainerName, canvas);
    return layer;
}

// Each case instantiates its template under the container and then binds it to the cell through
// setData. positionIndex matters to the zipper alone; the light and the hammer ignore it.
std::shared_ptr<Engine::Object> GameSceneHintLayer::makeAnimation(GameBoard::HintAnimationType type,
                                                                  UI::Game::CrosswordCell& uiCell, int positionIndex) const {
    switch (type) {
    case GameBoard::HintAnimationType::light: {
        auto object = Engine::instantiate(
            UI::Game::HintCellAnim::makeTemplate<UI::Game::HintLightAnim>(UI::Game::HintLightAnim::skeletonPath),
            "HintLightAnim", animationsContainer_);
        object->getComponent<UI::Game::HintLightAnim>()->setData(uiCell);
        return object;
    }
    case GameBoard::HintAnimationType::hammer: {
        auto object = Engine::instantiate(
            UI::Game::HintCellAnim::makeTemplate<UI::Game::HintHammerAnim>(UI::Game::HintHammerAnim::skeletonPath),
            "HintHammerAnim", animationsContainer_);
        object->getComponent<UI::Game::HintHammerAnim>()->setData(uiCell);
        return object;
    }
    case GameBoard::HintAnimationType::zipper: {
        auto object = Engine::instantiate(UI::Game::HintZipperAnim::stockTemplate(), "HintZipperAnim", animationsContainer_);
        object->getComponent<UI::Game::HintZipperAnim>()->setData(uiCell, positionIndex);
        return object;
    }
    }
    // A type without a case above ends here, so callers must allow for null. Having no default
    // label lets compilers warn when an enumerator is not handled.
    return nullptr;
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
