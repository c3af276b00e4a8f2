#pragma once

#include "engine/ui/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Object;
class World;
}

namespace Engine::UI {

// A screen-space root of elements. Its rectangle covers the screen in reference units: the
// scaler matches the width to the 1080-unit reference, so scale = screen width / 1080 and
// the height in units grows with taller screens. Its world space is screen pixels.
class Canvas final : public Behaviour {
public:
    static constexpr float referenceWidth = 1080.0f;
    static constexpr float referenceHeight = 1920.0f;

    // A root object with a rectangle and a canvas; draws above canvases of a lower order.
    static std::shared_ptr<Object> create(std::string name = "Canvas", int sortingOrder = 0);

    int getSortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    float getScaleFactor() const { return scaleFactor_; }
    // Screen size in pixels, as the settings give it.
    float getScreenWidth() const { return screenWidth_; }
    float getScreenHeight() const { return screenHeight_; }

    // Follows the settings' screen size; true when it changed.
    bool refresh();

    // The canvas of the root above object; null when there is none.
    static Canvas* of(const Object* object);
    // The world's live canvases in drawing order (sorting order, then kept roots before scene
    // roots, then root order). The list is reused between calls.
    static const std::vector<Canvas*>& inDrawOrder(const World* world);
    static const std::vector<Canvas*>& all();

protected:
    void onAwake() override;
    void onRemove() override;

private:
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    float screenWidth_ = 0.0f;
    float screenHeight_ = 0.0f;
};

} // namespace Engine::UI
