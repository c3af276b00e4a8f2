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

// A screen-space root of elements. Its rectangle is the layout the settings ask for
// (Settings::layoutWidth, layoutMinHeight): as wide as that width and at least that high, taller
// on a taller screen, scaled to fill the screen's width, or its height when the screen is wider
// than the layout, and centred; what lies beyond it on the sides is left to elements that cover
// the screen (AspectRatioFitter::AspectMode::envelopeScreen). Without a layout width it is the
// screen in pixels. Its world space is screen pixels, so pointer positions reach elements
// through the same transform.
class Canvas final : public Behaviour {
public:
    // The layout's scale (pixels per layout unit) and its size in layout units on a screen of
    // that size in pixels, under the current settings' rule or the one given.
    static float scaleFor(float screenWidth, float screenHeight);
    static Vector2 layoutSizeFor(float screenWidth, float screenHeight);
    static float scaleFor(float screenWidth, float screenHeight, float layoutWidth, float layoutMinHeight);
    static Vector2 layoutSizeFor(float screenWidth, float screenHeight, float layoutWidth, float layoutMinHeight);

    // A root object with a rectangle and a canvas; draws above canvases of a lower order.
    static std::shared_ptr<Object> create(std::string name = "Canvas", int sortingOrder = 0);

    int getSortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    float getScaleFactor() const { return scaleFactor_; }
    // The layout's size in layout units.
    Vector2 getLayoutSize() const { return layoutSize_; }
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
    Vector2 layoutSize_{};
    float screenWidth_ = 0.0f;
    float screenHeight_ = 0.0f;
};

} // namespace Engine::UI
