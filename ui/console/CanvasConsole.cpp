/*
 * Builds the console's object tree in code and wires the button that opens it. create() makes the
 * canvas, then the window with its caption, log and input line, then the button, and passes raw
 * pointers to the finished pieces into the component it adds last. onCreate() ties the button to
 * onButtonConsoleClicked(), which asks the window for its state and flips it. The raw pointers
 * rely on those pieces staying in the tree as long as the component uses them.
 */
#include "ui/console/CanvasConsole.h"

#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Console {
namespace {

using Engine::UI::RectTransform;

// Where the anchors coincide, size is the full size; where they lie apart, it is added to the span
// between them, so a negative value shrinks the object against its parent.
std::shared_ptr<Engine::Object> rect(const std::string& name, const std::shared_ptr<Engine::Object>& parent, Engine::Vector2 anchorMin,
                                     Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size) {
    auto object = RectTransform::createObject(name, parent);
    auto& transform = *RectTransform::of(object);
    transform.setAnchors(anchorMin, anchorMax);
    transform.setAnchoredPosition(position);
    transform.setSizeDelta(size);
    return object;
}

std::shared_ptr<Engine::UI::Text> text(const std::shared_ptr<Engine::Object>& object, float fontSize) {
    auto label = object->addComponent<Engine::UI::Text>();
    label->setFontSize(fontSize);
    return label;
}

} // namespace

std::shared_ptr<CanvasConsole> CanvasConsole::create() {
    auto canvas = Engine::UI::Canvas::create("CanvasConsole");

    auto windowObject = rect("WindowConsole", canvas, {0.05f, 0.45f}, {0.95f, 0.95f}, {0, 0}, {0, 0});
    windowObject->addComponent<Engine::UI::Image>()->setColor({0.05f, 0.05f, 0.06f, 0.92f});
    auto caption = text(rect("Caption", windowObject, {0, 1}, {1, 1}, {0, -40}, {-160, 80}), 40.0f);
    auto closeObject = rect("ButtonClose", windowObject, {1, 1}, {1, 1}, {-50, -40}, {80, 80});
    auto closeImage = closeObject->addComponent<Engine::UI::Image>();
    closeImage->setSprite(Engine::ResourceDatabase::loadSprite("Sprites/UI/ButtonClose"));
    auto close = closeObject->addComponent<Engine::UI::Button>();
    close->setTargetGraphic(closeImage);

    // The 220 taken off the height leaves room for the caption above and the input line below; the
    // shift of 10 gives the lower end the larger share.
    auto viewport = rect("ScrollView", windowObject, {0, 0}, {1, 1}, {0, 10}, {-40, -220});
    viewport->addComponent<Engine::UI::Image>()->setColor({0.0f, 0.0f, 0.0f, 0.35f});
    auto content = rect("Log", viewport, {0, 0}, {1, 0}, {0, 0}, {0, 2000});
    // The bottom pivot matches the bottom anchors, so the 2000-high log stands on the viewport's
    // lower edge and reaches upwards from there.
    RectTransform::of(content)->setPivot({0.5f, 0.0f});
    auto log = text(content, 30.0f);
    // The window writes colour tags into this text; without rich text they would show as plain
    // characters.
    log->setIsRichText(true);
    auto scroll = viewport->addComponent<Engine::UI::ScrollRect>();
    scroll->setViewport(RectTransform::of(viewport));
    scroll->setContent(RectTransform::of(content));
    scroll->setHorizontal(false);

    auto inputObject = rect("InputCommand", windowObject, {0, 0}, {1, 0}, {0, 50}, {-40, 80});
    inputObject->addComponent<Engine::UI::Image>()->setColor({0.2f, 0.2f, 0.22f, 1.0f});
    auto inputText = text(rect("Text", inputObject, {0, 0}, {1, 1}, {0, 0}, {-20, 0}), 34.0f);
    auto input = inputObject->addComponent<Engine::UI::InputField>();
    input->setTextComponent(inputText);

    auto window = windowObject->addComponent<Window>(
        Window::Parts{caption.get(), close.get(), scroll.get(), log.get(), input.get()});
    windowObject->setActive(false);

    auto buttonObject = rect("ButtonConsole", canvas, {0, 1}, {0, 1}, {60, -60}, {64, 64});
    auto buttonImage = buttonObject->addComponent<Engine::UI::Image>();
    buttonImage->setSprite(Engine::ResourceDatabase::loadSprite("Sprites/UI/ButtonConsole"));
    auto button = buttonObject->addComponent<Engine::UI::Button>();
    button->setTargetGraphic(buttonImage);

    return canvas->addComponent<CanvasConsole>(Parts{buttonImage.get(), button.get(), window.get()});
}

void CanvasConsole::onCreate() {
    MonoSingleton::onCreate();
    // The object is the canvas itself, so the window and the button beneath it are kept along with
    // it.
    object()->setKeepAcrossScenes();
    parts_.uiButtonConsole->addClickListener(Engine::weakCallback(*this, [this] { onButtonConsoleClicked(); }));
    RectTransform::of(parts_.uiButtonConsole->getObject())->setLocalScale({2.0f, 2.0f, 2.0f});
}

// Reads the present colour back first, so that only the alpha changes and the tint stays.
void CanvasConsole::setButtonAlpha(float alpha) {
    Engine::Color color = parts_.uiImageButtonConsole->getColor();
    color.a = alpha;
    parts_.uiImageButtonConsole->setColor(color);
}

void CanvasConsole::showWindow() { parts_.uiWindowConsole->show(); }

// The window is asked each time instead of keeping a flag here, so closing it by its own button or
// opening it through showWindow() cannot put this toggle out of step.
void CanvasConsole::onButtonConsoleClicked() {
    if (parts_.uiWindowConsole->getIsShown()) parts_.uiWindowConsole->hide();
    else parts_.uiWindowConsole->show();
}

} // namespace Korvalin::Lumetria::Game::UI::Console
