#pragma once

#include "engine/ui/Behaviour.h"
#include "engine/ui/Rect.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Object;
class World;
}

namespace Engine::UI {

// A screen-space root of elements. Its rectangle is the 1080 x 1920 portrait layout, scaled by
// the smaller of screen width / 1080 and screen height / 1920 and centred, so a window of any
// shape shows the whole layout; what lies beyond it on the sides (or above and below) is left
// to elements that cover the screen (AspectRatioFitter::AspectMode::envelopeScreen). Its world
// space is screen pixels, so pointer positions reach elements through the same transform.
class Canvas final : public Behaviour {
public:
    static constexpr float referenceWidth = 1080.0f;
    static constexpr float referenceHeight = 1920.0f;

    // The layout's scale on a screen of that size in pixels.
    static float scaleFor(float screenWidth, float screenHeight);

    // A root object with a rectangle and a canvas; draws above canvases of a lower order.
    static std::shared_ptr<Object> create(std::string name = "Canvas", int sortingOrder = 0);

    int getSortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    float getScaleFactor() const { return scaleFactor_; }
    // Screen size in pixels, as the settings give it.
    float getScreenWidth() const { return screenWidth_; }
    float getScreenHeight() const { return screenHeight_; }

    // The whole screen in the canvas's own space (relative to its pivot, in layout units): the
    // layout's rectangle and the bands beside it.
    Rect getScreenRect() const;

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
