/*
 * Builds the tutorial's objects under the main menu's canvas and wires them together. The lesson
 * layers and the screen come first, then the window with its text and button, and the controller
 * last, because it is constructed with pointers to the other two. The caller gets back plain
 * pointers to the three components.
 */
#include "menu/scenecontrollers/MainMenuSceneTutorial.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ui/tutorial2/Controller.h"
#include "menu/ui/tutorial2/Screen.h"
#include "menu/ui/tutorial2/Window.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/ElementClips.h"
#include "ui/lesson/LayerBuilder.h"

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;

constexpr const char* okTextID = "tutorial.ok";
// Clear of the frame's rim, as a universal window's blocks are.
constexpr float windowMargin = 48.0f;
constexpr Engine::Vector2 okSize{360.0f, 100.0f};

} // namespace

UI::Tutorial2::Element& MainMenuSceneTutorial::markElement(Engine::Object& object, UI::Tutorial2::Element::Settings settings) {
    return *object.addComponent<UI::Tutorial2::Element>(std::move(settings));
}

MainMenuSceneTutorial MainMenuSceneTutorial::build(const std::shared_ptr<Engine::Object>& canvas) {
    MainMenuSceneTutorial tutorial;
    auto layers = UI::Lesson::LayerBuilder::build(canvas, "TutorialScreen");
    tutorial.screen_ = layers.screenObject->addComponent<UI::Tutorial2::Screen>(std::move(layers.parts)).get();

    // Each lesson sets the window's height for its button.
    auto& windowRect = Builder::rect("TutorialWindow", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                     windowSize);
    auto windowObject = windowRect.getObject();
    // The frame of every other window, and the margins of their contents.
    Builder::windowFrame(windowRect);
    auto& textRect = Builder::stretched("Text", windowObject);
    // The text stops above the button: 48 below it, 100 of button and 24 of gap make a bottom
    // offset of 172. In the default 900 by 380 window this leaves an area of 804 by 160.
    textRect.setOffsetMin({windowMargin, windowMargin + okSize.y + windowMargin * 0.5f});
    textRect.setOffsetMax({-windowMargin, -windowMargin});
    auto& text = Builder::text(textRect, Builder::textColor);
    text.setFontSize(UI::Style::captionTextSize);
    auto& ok = Builder::universalButton(windowObject, "ButtonOk", {0.0f, 0.0f}, okSize, okTextID);
    auto* okRect = Engine::UI::RectTransform::of(ok.object());
    // Anchored and pivoted at the bottom centre, the button stays 48 above the window's lower edge
    // when a lesson changes the height; the text area takes up the difference.
    okRect->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    okRect->setPivot({0.5f, 0.0f});
    okRect->setAnchoredPosition({0.0f, windowMargin});
    UI::Anim::ElementClips::addAnimator(windowObject);
    UI::Tutorial2::Window::Parts windowParts{&text, &ok};
    tutorial.window_ =
        windowObject->addComponent<UI::Tutorial2::Window>(windowParts, UI::Lesson::LayerBuilder::hiddenSettings()).get();

    auto controllerObject = Engine::Object::create("TutorialController", canvas);
    tutorial.controller_ =
        controllerObject->addComponent<UI::Tutorial2::Controller>(tutorial.screen_, tutorial.window_).get();
    return tutorial;
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
