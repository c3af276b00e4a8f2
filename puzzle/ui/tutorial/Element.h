#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Object;
}
namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial {

class Frame;
class Screen;

// Marks a scene object that a level tutorial can lift above the dark layer and frame. Its id
// is the object's name unless the scene gives one; the frame sits at the object's position
// plus the offsets and is, unless sized by the scene, the object's size with some padding.
class Element final : public Engine::Component {
public:
    static constexpr float paddingPercent = 0.1f;

    struct Settings {
        std::string id;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        std::optional<float> width;
        std::optional<float> height;
    };

    Element() = default;
    explicit Element(Settings settings);

    void onCreate() override;

    // The element on the object, or null.
    static Element* of(const Engine::Object& object);

    const std::string& getID() const { return settings_.id; }
    float getOffsetX() const { return settings_.offsetX; }
    float getOffsetY() const { return settings_.offsetY; }
    float getWidth() const;
    float getHeight() const;
    Engine::UI::RectTransform* getRectTransform() const { return uiRectTransform_; }
    Engine::UI::RectTransform* getOriginalContainer() const { return uiOriginalContainer_; }
    Frame* getFrame() const { return uiFrame_; }
    bool getIsInElementsContainer() const;

    void setData(Screen& uiScreen, Engine::UI::RectTransform& uiElementsContainer);
    // Both keep the object where it is on screen.
    void toElementsContainer();
    void toOriginalContainer();
    void highlight();
    void lowlight();

private:
    Settings settings_;
    Engine::UI::RectTransform* uiRectTransform_ = nullptr;
    Engine::UI::RectTransform* uiOriginalContainer_ = nullptr;
    std::size_t originalSiblingIndex_ = 0;
    // Held so that a lift never outlives the layer it was taken from.
    std::weak_ptr<Engine::Object> originalContainerObject_;
    Screen* uiScreen_ = nullptr;
    Engine::UI::RectTransform* uiElementsContainer_ = nullptr;
    Frame* uiFrame_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
