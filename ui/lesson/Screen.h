#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerClickHandler.h"

#include <string>

namespace Engine::UI {
class Image;
class RectTransform;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::Interfaces::Lesson {
class IScreenToController;
}

namespace Korvalin::Lumetria::Game::UI::Lesson {

class DarkPanel;
class Element;
class Frame;

// A lesson's layer over the whole scene: a full-screen image that, while input is captured,
// takes every pointer event no lifted element takes; the dark panel; the layer of frames; and
// the layer the lifted elements are moved into, above the dark panel. A click on it is told
// to the lesson controller.
class Screen : public Engine::Component, public Engine::UI::PointerClickHandler {
public:
    struct Parts {
        Engine::UI::Image* uiImage = nullptr;
        DarkPanel* uiDarkPanel = nullptr;
        Engine::UI::RectTransform* uiFramesContainer = nullptr;
        Engine::UI::RectTransform* uiElementsContainer = nullptr;
        // An object holding a Frame; the copies take this name.
        Engine::Template frameTemplate;
        std::string frameName = "Frame";
    };

    void onCreate() override;

    void setControllerInterface(Interfaces::Lesson::IScreenToController* controllerInterface) {
        controllerInterface_ = controllerInterface;
    }
    Interfaces::Lesson::IScreenToController* getControllerInterface() const { return controllerInterface_; }

    void enable(bool isDarkPanel);
    void disable();
    bool getIsInputCaptured() const;

    // A frame from the template under the frames layer, where the element places it.
    Frame* addFrame(const Element& uiElement);
    void removeFrame(Frame& uiFrame);

    void onPointerClick(const Engine::UI::PointerEvent& event) override;

    DarkPanel* getDarkPanel() const { return parts_.uiDarkPanel; }
    Engine::UI::RectTransform* getFramesContainer() const { return parts_.uiFramesContainer; }
    Engine::UI::RectTransform* getElementsContainer() const { return parts_.uiElementsContainer; }

protected:
    explicit Screen(Parts parts) : parts_(std::move(parts)) {}

private:
    Parts parts_;
    Interfaces::Lesson::IScreenToController* controllerInterface_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Lesson
