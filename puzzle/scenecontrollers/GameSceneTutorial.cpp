/*
 * Builds the tutorial layer in one pass and returns non-owning pointers to its screen, window and
 * controller. The ring and shuffle button are marked as elements first, then the screen with its
 * hand is made, then the window, and last the controller, which takes the other two. Creation
 * order also sets what covers what, since the window is a later sibling of the screen under the
 * canvas.
 */
#include "puzzle/scenecontrollers/GameSceneTutorial.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "data/utils/ScreenUtils.h"
#include "puzzle/ui/tutorial/levels/LevelBase.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/ElementClips.h"
#include "ui/lesson/LayerBuilder.h"
#include "puzzle/ui/tutorial/Controller.h"
#include "puzzle/ui/tutorial/Element.h"
#include "puzzle/ui/tutorial/Hand.h"
#include "puzzle/ui/tutorial/Screen.h"
#include "puzzle/ui/tutorial/Window.h"

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;
using Engine::UI::RectTransform;

// The hand and the lesson window take the same hidden state as the shared lesson layers.
UI::Anim::Base::Settings hiddenSettings() { return UI::Lesson::LayerBuilder::hiddenSettings(); }

} // namespace

// Wraps the template instead of changing it: the original builds the letter first, then the
// element is added to the finished object. The wrapped template is moved into the closure, so it
// lives as long as the returned one.
Engine::Template GameSceneTutorial::withLetterElement(Engine::Template letterTemplate) {
    return [letterTemplate = std::move(letterTemplate)](const std::shared_ptr<Engine::Object>& root) {
        letterTemplate(root);
        markElement(*root, letterID);
    };
}

// Adds a new element component on each call, without checking for an earlier one, so mark an
// object once.
void GameSceneTutorial::markElement(Engine::Object& object, const char* id) {
    UI::Tutorial::Element::Settings settings;
    settings.id = id;
    object.addComponent<UI::Tutorial::Element>(std::move(settings));
}

// Needs a live ring and shuffle button. The raw pointers in the result stay valid only while the
// objects made here exist.
GameSceneTutorial GameSceneTutorial::build(const std::shared_ptr<Engine::Object>& canvas, UI::Game::Letters& ring,
                                           Engine::UI::Button& shuffleButton) {
    GameSceneTutorial tutorial;
    markElement(*ring.object(), lettersID);
    markElement(*shuffleButton.object(), shuffleButtonID);
    // Both marks must be in place by now, because the ring is given the elements looked up on
    // these two objects.
    ring.setTutorialElements(UI::Tutorial::Element::of(*ring.object()), UI::Tutorial::Element::of(*shuffleButton.object()));

    auto layers = UI::Lesson::LayerBuilder::build(canvas, "TutorialScreen");
    auto screenObject = layers.screenObject;

    // With its pivot at the fingertip, placing the hand at a point puts the finger there, not the
    // middle of the picture. On the 128 x 160 sprite that is about 54 across and 146 up.
    auto& handRect = Builder::rect("Hand", screenObject, {0.5f, 0.5f}, {0.5f, 0.5f}, handPivot, {0.0f, 0.0f}, handSize);
    Builder::image(handRect, handColor, UI::Style::handSprite).setRaycastTarget(false);
    UI::Anim::ElementClips::addAnimator(handRect.getObject());
    auto hand = handRect.getObject()->addComponent<UI::Tutorial::Hand>(hiddenSettings());

    UI::Tutorial::Screen::Parts parts;
    // Moves the shared layers into the base part of the tutorial's own Parts. The hand is not
    // among them, so it is filled in separately, before the whole is moved into the screen.
    static_cast<UI::Lesson::Screen::Parts&>(parts) = std::move(layers.parts);
    parts.uiHand = hand.get();
    tutorial.screen_ = screenObject->addComponent<UI::Tutorial::Screen>(std::move(parts)).get();

    // A strip at the top over the dimmed bar, clear of the grid and the ring: the lessons
    // raise it there from this place.
    const float raise = UI::Tutorial::Levels::LevelBase::raiseOf(static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y));
    // Hangs from the top centre by its upper edge, lower by the raise so that raising it brings it
    // back to the 16 unit margin. The height starts at zero; the window component receives the
    // margin and the greatest height below.
    auto& windowRect = Builder::rect("TutorialWindow", canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f},
                                     {0.0f, -windowTopMargin - raise}, {windowWidth, 0.0f});
    auto windowObject = windowRect.getObject();
    auto& plate = Builder::image(windowRect, UI::Style::plate, UI::Style::plateSprite);
    plate.setBorder({UI::Style::plateSlice, UI::Style::plateSlice, UI::Style::plateSlice, UI::Style::plateSlice});
    // Leaves the button's width and three margins: 1020 - 60 - 230 = 730. The text runs from 20 to
    // 750, the button from 770 to 1000.
    auto& textRect = Builder::rect("Text", windowObject, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f},
                                   {windowMargin, 0.0f}, {windowWidth - 3.0f * windowMargin - windowButtonSize.x, 0.0f});
    auto& text = Builder::text(textRect, Builder::textColor);
    text.setFontSize(windowFontSize);
    text.setFontSizeMax(windowFontSize);
    text.setFontSizeMin(UI::Style::minBodyTextSize);
    text.setIsAutoSizing(true);
    text.setIsWordWrapping(true);
    auto& buttonRect = Builder::rect("Button", windowObject, {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f},
                                     {-windowMargin, 0.0f}, windowButtonSize);
    Builder::image(buttonRect, UI::Style::button, UI::Style::pillSprite)
        .setBorder({UI::Style::pillSlice, 0.0f, UI::Style::pillSlice, 0.0f});
    auto button = buttonRect.getObject()->addComponent<Engine::UI::Button>();
    auto& captionRect = Builder::stretched("Text", buttonRect.getObject());
    auto& caption = Builder::text(captionRect, Engine::Color::white());
    caption.setFontSize(windowButtonFontSize);
    caption.setFontSizeMax(windowButtonFontSize);
    caption.setFontStyle(Engine::FontStyle::bold);
    caption.setIsAutoSizing(true);
    caption.setFontSizeMin(UI::Style::minBodyTextSize);
    caption.setMargins({windowMargin * 0.5f, 0.0f, windowMargin * 0.5f, 0.0f});
    // The caption stays on one line and shrinks to fit, while the lesson text above may wrap as
    // well as shrink.
    caption.setIsWordWrapping(false);
    UI::Anim::ElementClips::addAnimator(windowObject);
    UI::Tutorial::Window::Parts windowParts{&text, button.get(), &caption, windowMargin, windowMaxHeight};
    tutorial.window_ = windowObject->addComponent<UI::Tutorial::Window>(windowParts, hiddenSettings()).get();

    auto controllerObject = Engine::Object::create("TutorialController", canvas);
    tutorial.controller_ =
        controllerObject->addComponent<UI::Tutorial::Controller>(tutorial.screen_, tutorial.window_).get();
    return tutorial;
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
