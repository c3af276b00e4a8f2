#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerClickHandler.h"

#include <string>

namespace Engine::UI {
class Image;
class RectTransform;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial {
class IScreenToController;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial {

class DarkPanel;
class Element;
class Frame;
class Hand;

// The game scene's tutorial layer over everything: a full-screen image that, while input is
// captured, takes every pointer event no lifted element takes; the dark panel; the layer of
// frames; the layer the lifted elements are moved into; and the hand. A click on it is told
// to the tutorial controller.
class Screen final : public Engine::Component, public Engine::UI::PointerClickHandler {
public:
    struct Parts {
        Engine::UI::Image* uiImage = nullptr;
        DarkPanel* uiDarkPanel = nullptr;
        Engine::UI::RectTransform* uiFramesContainer = nullptr;
        Engine::UI::RectTransform* uiElementsContainer = nullptr;
        Hand* uiHand = nullptr;
        // An object holding a Frame; the copies take this name.
        Engine::Template frameTemplate;
        std::string frameName = "Frame";
    };

    explicit Screen(Parts parts);

    void onCreate() override;

    void setControllerInterface(Interfaces::Tutorial::IScreenToController* controllerInterface) {
        controllerInterface_ = controllerInterface;
    }

    void enable(bool isDarkPanel);
    void disable();
    bool getIsInputCaptured() const;

    // A frame from the template under the frames layer, on the element with its offsets and size.
    Frame* addFrame(const Element& uiElement);
    void removeFrame(Frame& uiFrame);

    void onPointerClick(const Engine::UI::PointerEvent& event) override;

    DarkPanel* getDarkPanel() const { return parts_.uiDarkPanel; }
    Engine::UI::RectTransform* getFramesContainer() const { return parts_.uiFramesContainer; }
    Engine::UI::RectTransform* getElementsContainer() const { return parts_.uiElementsContainer; }
    Hand* getHand() const { return parts_.uiHand; }

private:
    Parts parts_;
    Interfaces::Tutorial::IScreenToController* controllerInterface_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
