#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
}
namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::Lesson {

class Frame;
class Screen;

// Marks a scene object that a lesson can lift above the dark layer and frame. Its id is the
// object's name unless the scene gives one; where the frame goes round it is the room's own.
class Element : public Engine::Component {
public:
    // The frame's centre in world space (screen pixels) and its size in layout units.
    struct FramePlace {
        Engine::Vector2 globalPos;
        Engine::Vector2 size;
    };

    void onCreate() override;

    const std::string& getID() const { return id_; }
    Engine::UI::RectTransform* getRectTransform() const { return uiRectTransform_; }
    Engine::UI::RectTransform* getOriginalContainer() const { return uiOriginalContainer_; }
    Frame* getFrame() const { return uiFrame_; }
    bool getIsInElementsContainer() const;
    virtual FramePlace getFramePlace() const = 0;

    void setData(Screen& uiScreen, Engine::UI::RectTransform& uiElementsContainer);
    // Both keep the object where it is on screen.
    void toElementsContainer();
    void toOriginalContainer();
    void highlight();
    void lowlight();

protected:
    explicit Element(std::string id) : id_(std::move(id)) {}

private:
    std::string id_;
    Engine::UI::RectTransform* uiRectTransform_ = nullptr;
    Engine::UI::RectTransform* uiOriginalContainer_ = nullptr;
    std::size_t originalSiblingIndex_ = 0;
    // Held so that a lift never outlives the layer it was taken from.
    std::weak_ptr<Engine::Object> originalContainerObject_;
    Screen* uiScreen_ = nullptr;
    Engine::UI::RectTransform* uiElementsContainer_ = nullptr;
    Frame* uiFrame_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Lesson
